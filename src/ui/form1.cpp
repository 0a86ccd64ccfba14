// Form1: the layout (positions in twips, converted at 15 per pixel), fonts, colours,
// tab order, and the wiring of every control's events to the window's handlers.
#include "form1.h"

#include "core/dialogs.h"

#include "filelistview.h"
#include "framebox.h"
#include "progressbar.h"
#include "removedrows.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include <iterator>
#include <limits>

namespace orbivane {

namespace {

// Client area of the window, in twips.
constexpr int kClientWidthTwips = 8040;
constexpr int kClientHeightTwips = 8685;

QFont windowFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    font.setBold(true);
    return font;
}

QFont pushButtonFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(11.25);
    font.setBold(true);
    return font;
}

// Places a control at its layout position inside its container and gives it its
// name and tab index (kept as the "TabIndex" property, as the layout numbers it).
template<class Control>
Control *place(Control *control, const char *name, int tabIndex, int left, int top, int width,
               int height)
{
    control->setObjectName(QLatin1String(name));
    control->setProperty("TabIndex", tabIndex);
    control->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                         twipsToPixels(height));
    return control;
}

QPushButton *pushButton(QWidget *container, const QString &caption)
{
    auto *button = new QPushButton(caption, container);
    button->setFont(pushButtonFont());
    button->setAutoDefault(false);
    return button;
}

// Of the options sharing option's frame, only option takes focus from Tab.
void makeTabStopOfGroup(QRadioButton *option)
{
    for (QRadioButton *other :
         option->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly)) {
        const Qt::FocusPolicy policy = other->focusPolicy();
        other->setFocusPolicy(other == option ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                              : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

} // namespace

Form1::Form1(Form1Context context, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_context(std::move(context))
    , m_removedRows(std::make_unique<RemovedRows>())
{
    setObjectName(QStringLiteral("Form1"));
    // The layout is fixed: nothing rearranges the controls, so the window keeps
    // exactly the size they were laid out for.
    setFixedSize(twipsToPixels(kClientWidthTwips), twipsToPixels(kClientHeightTwips));
    setFont(windowFont());
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    BuildControls();
    SetTabOrder();
    WireHandlers();
    SetUpAccessibility();
    SetUpKeyboard();
    SetUpListColumn();
    ShowPointer();
}

Form1::~Form1()
{
    delete m_preview;
}

void Form1::BuildControls()
{
    m_helpButton = place(pushButton(this, QStringLiteral("Help")), "PushButton16", 12, 120, 120,
                         7800, 405);

    m_fileList = place(new FileListView(this), "ListView1", 0, 120, 630, 7800, 2535);
    m_fileList->setFont(windowFont());
    m_fileList->header()->setFont(windowFont());
    m_fileList->setToolTip(QString::fromUtf16(kListToolTip));

    m_addFilesButton = place(pushButton(this, QStringLiteral("Add PDF File(s)")), "PushButton1", 9,
                             120, 3250, 3840, 405);
    m_addAllButton = place(pushButton(this, QStringLiteral("Add All PDF File(s) In Folder")),
                           "PushButton4", 10, 4080, 3250, 3840, 405);
    m_clearButton = place(pushButton(this, QStringLiteral("Clear List")), "PushButton5", 14, 120,
                          3760, 3840, 405);
    m_samplesButton = place(pushButton(this, QStringLiteral("Load Sample/Example Files")),
                            "PushButton3", 13, 4080, 3760, 3840, 405);

    m_angleFrame = place(new FrameBox(QStringLiteral("Rotation Degrees"), this), "Frame3", 4, 120,
                         4215, 3840, 1455);
    m_angle90Option = place(new QRadioButton(QStringLiteral("90 Degrees"), m_angleFrame), "Option4",
                            6, 240, 300, 1335, 255);
    m_angle180Option = place(new QRadioButton(QStringLiteral("180 Degrees"), m_angleFrame),
                             "Option3", 5, 240, 650, 1695, 255);
    m_angle270Option = place(new QRadioButton(QStringLiteral("270 Degrees"), m_angleFrame),
                             "Option5", 7, 240, 1000, 1455, 255);

    m_directionFrame = place(new FrameBox(QStringLiteral("Direction"), this), "Frame2", 1, 4080,
                             4215, 3840, 1455);
    m_clockwiseOption = place(new QRadioButton(QStringLiteral("Clockwise"), m_directionFrame),
                              "Option1", 2, 240, 300, 1335, 255);
    m_counterClockwiseOption = place(
        new QRadioButton(QStringLiteral("Counterclockwise"), m_directionFrame), "Option2", 3, 240,
        650, 1965, 255);
    // In the frame's free row; its tab index follows the layout's, and SetTabOrder
    // puts it beside the other direction options.
    m_uprightOption = place(
        new QRadioButton(QString::fromUtf16(kUprightOptionText), m_directionFrame), "Option8",
        kUprightOptionTabIndex, 240, 1000, 2655, 255);

    m_destinationFrame = place(new FrameBox(QStringLiteral("Save Option"), this), "Frame5", 15, 120,
                               5730, 7800, 1815);
    m_saveToFolderOption = place(
        new QRadioButton(QStringLiteral("Save results to this folder:"), m_destinationFrame),
        "Option6", 16, 240, 300, 3615, 255);
    m_folderFrame = place(new FrameBox(QString(), m_destinationFrame), "Frame1", 18, 480, 510, 6840,
                          810);
    m_folderBox = place(new QLineEdit(m_folderFrame), "Text1", 19, 240, 300, 5670, 345);
    // The folder box holds whatever the store held; QLineEdit's default limit of
    // 32767 characters would silently cut a long text and store the cut one back.
    m_folderBox->setMaxLength(std::numeric_limits<int>::max());
    m_pickFolderButton = place(pushButton(m_folderFrame, QStringLiteral("...")), "PushButton7", 20,
                               6000, 300, 600, 345);
    m_saveBesideOriginalOption = place(
        new QRadioButton(QStringLiteral("Save results in folder of original file"),
                         m_destinationFrame),
        "Option7", 17, 240, 1410, 3615, 255);

    m_startButton = place(pushButton(this, QString::fromUtf16(kStartRotatingText)), "PushButton2",
                          11, 120, 7670, 7800, 405);
    m_progressBar = place(new FloatProgressBar(this), "ProgressBar1", 8, 120, 8190, 7800, 375);
    m_progressBar->SetText(QString::fromUtf16(kProgressIdleText));

    // Frames, options and the folder box carry the window font themselves: under a
    // skin (a style sheet) Qt stops handing the parent's font down to children.
    for (QWidget *control : std::initializer_list<QWidget *>{
             m_folderFrame, m_directionFrame, m_angleFrame, m_destinationFrame, m_clockwiseOption,
             m_counterClockwiseOption, m_uprightOption, m_angle180Option, m_angle90Option,
             m_angle270Option, m_saveToFolderOption, m_saveBesideOriginalOption, m_folderBox,
             m_progressBar})
        control->setFont(windowFont());

    // Selections in force before start-up restores the user's own.
    m_clockwiseOption->setChecked(true);
    m_angle90Option->setChecked(true);
    m_saveToFolderOption->setChecked(true);
}

void Form1::SetTabOrder()
{
    // Keyboard focus goes in reading order: top to bottom, left to right within a row,
    // each frame's controls together, "Start Rotating" last; after it, Tab comes round
    // to "Help" again. (The layout's tab indices stay as the layout numbers them.)
    QWidget *const readingOrder[] = {
        m_helpButton,
        m_fileList,
        m_addFilesButton,
        m_addAllButton,
        m_clearButton,
        m_samplesButton,
        m_angle90Option,
        m_angle180Option,
        m_angle270Option,
        m_clockwiseOption,
        m_counterClockwiseOption,
        m_uprightOption,
        m_saveToFolderOption,
        m_folderBox,
        m_pickFolderButton,
        m_saveBesideOriginalOption,
        m_startButton,
    };
    for (std::size_t i = 1; i < std::size(readingOrder); ++i)
        QWidget::setTabOrder(readingOrder[i - 1], readingOrder[i]);
}

void Form1::WireHandlers()
{
    connect(m_addFilesButton, &QPushButton::clicked, this, [this] { PushButton1_Click(); });
    connect(m_startButton, &QPushButton::clicked, this, [this] { PushButton2_Click(); });
    connect(m_samplesButton, &QPushButton::clicked, this, [this] { PushButton3_Click(); });
    connect(m_addAllButton, &QPushButton::clicked, this, [this] { PushButton4_Click(); });
    connect(m_clearButton, &QPushButton::clicked, this, [this] { PushButton5_Click(); });
    connect(m_pickFolderButton, &QPushButton::clicked, this, [this] { PushButton7_Click(); });
    connect(m_helpButton, &QPushButton::clicked, this, [this] { PushButton16_Click(); });

    // An option's click handler runs whenever it becomes selected, by the user or
    // by the program, as the option buttons' click event does.
    const std::pair<QRadioButton *, void (Form1::*)()> options[] = {
        {m_clockwiseOption, &Form1::Option1_Click},
        {m_counterClockwiseOption, &Form1::Option2_Click},
        {m_uprightOption, &Form1::Option8_Click},
        {m_angle180Option, &Form1::Option3_Click},
        {m_angle90Option, &Form1::Option4_Click},
        {m_angle270Option, &Form1::Option5_Click},
        {m_saveToFolderOption, &Form1::Option6_Click},
        {m_saveBesideOriginalOption, &Form1::Option7_Click},
    };
    for (const auto &[option, handler] : options) {
        connect(option, &QRadioButton::toggled, this, [this, handler = handler](bool selected) {
            if (selected)
                (this->*handler)();
        });
        // Tab stops at the selected option of each group, whoever selected it; the
        // arrows move within the group.
        connect(option, &QRadioButton::toggled, this, [option = option](bool selected) {
            if (selected)
                makeTabStopOfGroup(option);
        });
        if (option->isChecked())
            makeTabStopOfGroup(option);
    }
    connect(m_folderBox, &QLineEdit::textChanged, this, [this] { Text1_Change(); });

    connect(m_fileList, &FileListView::keyDown, this, &Form1::ListView1_KeyDown);
    connect(m_fileList, &FileListView::doubleClick, this, &Form1::ListView1_DblClick);
    connect(m_fileList, &FileListView::mouseDown, this, &Form1::ListView1_MouseDown);
    connect(m_fileList, &FileListView::mouseMove, this, &Form1::ListView1_MouseMove);
    connect(m_fileList, &FileListView::mouseUp, this, &Form1::ListView1_MouseUp);
    connect(m_fileList, &FileListView::itemPressed, this,
            [this](QTreeWidgetItem *item) { ListView1_ItemClick(item); });
    connect(m_fileList, &FileListView::dragOver, this, &Form1::ListView1_OLEDragOver);
    connect(m_fileList, &FileListView::drop, this, &Form1::ListView1_OLEDragDrop);
    connect(m_fileList, &FileListView::contextMenuAsked, this, &Form1::ShowRowMenu);
    SetUpRowReordering();
    followCurrentRow();

    // Mouse moves over the buttons, the frames and the window surface feed the
    // pointer feedback. Option buttons, the folder box and the progress bar have no
    // move handling of their own and must not pass their moves on to a frame.
    setMouseTracking(true);
    for (QWidget *watched : std::initializer_list<QWidget *>{
             m_addFilesButton, m_startButton, m_samplesButton, m_addAllButton, m_clearButton,
             m_pickFolderButton, m_helpButton, m_folderFrame, m_directionFrame, m_angleFrame,
             m_destinationFrame}) {
        watched->setMouseTracking(true);
        watched->installEventFilter(this);
        // Each control's move is its own: a button's must not reach the frame or
        // the window beneath it and undo what the button's handler set.
        watched->setAttribute(Qt::WA_NoMousePropagation);
    }
    for (QWidget *silent : std::initializer_list<QWidget *>{
             m_clockwiseOption, m_counterClockwiseOption, m_uprightOption, m_angle180Option,
             m_angle90Option, m_angle270Option, m_saveToFolderOption, m_saveBesideOriginalOption,
             m_folderBox, m_progressBar}) {
        silent->setAttribute(Qt::WA_NoMousePropagation);
    }
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress
        && HandleKeyboard(watched, static_cast<QKeyEvent *>(event)))
        return true;
    if (event->type() == QEvent::MouseMove)
        ShowPointerFeedback(watched);
    return QWidget::eventFilter(watched, event);
}

void Form1::mouseMoveEvent(QMouseEvent *event)
{
    ShowPointerFeedback(this);
    QWidget::mouseMoveEvent(event);
}

void Form1::closeEvent(QCloseEvent *event)
{
    // The run lives inside the click that started it: the window closes once it has
    // ended (PushButton2_Click), never under it.
    if (IsRotating()) {
        event->ignore();
        if (!m_quitAfterRun
            && dialogs().confirmAction(QString::fromUtf16(kQuitDuringRunText),
                                       QString::fromUtf16(kStopAndQuitText))) {
            m_quitAfterRun = true;
            StopRotating();
        }
        return;
    }
    Form_Unload();
    event->accept();
}

void Form1::SetMousePointer(int pointer)
{
    m_mousePointer = pointer;
    ShowPointer();
}

void Form1::SetMouseIcon(const QCursor &icon)
{
    m_mouseIcon = icon;
    m_hasMouseIcon = true;
    ShowPointer();
}

void Form1::ShowPointer()
{
    switch (m_mousePointer) {
    case Pointer::Hourglass: setCursor(Qt::WaitCursor); break;
    case Pointer::Custom:
        if (m_hasMouseIcon)
            setCursor(m_mouseIcon);
        else
            setCursor(Qt::ArrowCursor);
        break;
    default: setCursor(Qt::ArrowCursor); break;
    }
    ShowPointerOverControls();
}

} // namespace orbivane
