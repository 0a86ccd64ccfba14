// Form1: the layout (positions in twips, converted at 15 per pixel), fonts, colours,
// tab order, and the wiring of every control's events to the window's handlers.
#include "form1.h"

#include "core/dialogs.h"

#include "controlmap.h"

#include "filelistview.h"
#include "framebox.h"
#include "progressbar.h"
#include "removedrows.h"
#include "runprogresstext.h"

#include <QAction>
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

    buildControls();
    setReadingTabOrder();
    wireHandlers();
    setUpAccessibility();
    setUpKeyboard();
    setUpListColumn();
    showPointer();
}

Form1::~Form1()
{
    delete m_preview;
}

void Form1::buildControls()
{
    buildListControls();
    buildRotationFrames();
    buildDestinationFrame();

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
    // Selected before their handlers are wired: the options value starts out agreeing.
    m_options.direction = TurnDirection::Clockwise;
    m_options.place = ResultPlace::ChosenFolder;
}

// The help button, the file list and the buttons below it.
void Form1::buildListControls()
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
}

void Form1::buildRotationFrames()
{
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
}

void Form1::buildDestinationFrame()
{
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
}

void Form1::setReadingTabOrder()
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

void Form1::wireHandlers()
{
    m_addFilesAction = buttonAction("addFilesAction", m_addFilesButton, &Form1::addFiles);
    m_startRotatingAction = buttonAction("startRotatingAction", m_startButton,
                                         &Form1::startOrStopRotating);
    m_loadSampleFilesAction = buttonAction("loadSampleFilesAction", m_samplesButton,
                                           &Form1::loadSampleFiles);
    m_addAllFilesInFolderAction = buttonAction("addAllFilesInFolderAction", m_addAllButton,
                                               &Form1::addAllFilesInFolder);
    m_clearListAction = buttonAction("clearListAction", m_clearButton, &Form1::clearList);
    m_pickResultFolderAction = buttonAction("pickResultFolderAction", m_pickFolderButton,
                                            &Form1::pickResultFolder);
    m_showHelpAction = buttonAction("showHelpAction", m_helpButton, &Form1::showHelp);

    // An option's click handler runs whenever it becomes selected, by the user or
    // by the program, as the option buttons' click event does.
    const std::pair<QRadioButton *, void (Form1::*)()> options[] = {
        {m_clockwiseOption, &Form1::chooseClockwise},
        {m_counterClockwiseOption, &Form1::chooseCounterclockwise},
        {m_uprightOption, &Form1::chooseUpright},
        {m_angle180Option, &Form1::choose180Degrees},
        {m_angle90Option, &Form1::choose90Degrees},
        {m_angle270Option, &Form1::choose270Degrees},
        {m_saveToFolderOption, &Form1::chooseResultPlace},
        {m_saveBesideOriginalOption, &Form1::chooseResultPlace},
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
    connect(m_folderBox, &QLineEdit::textChanged, this, [this] { storeFolderText(); });

    connect(m_fileList, &FileListView::keyDown, this, &Form1::removeRowByKey);
    connect(m_fileList, &FileListView::doubleClick, this, &Form1::removeRowByDoubleClick);
    connect(m_fileList, &FileListView::mouseDown, this, &Form1::armRowDrag);
    connect(m_fileList, &FileListView::mouseMove, this, &Form1::dragRowTo);
    connect(m_fileList, &FileListView::mouseUp, this, &Form1::endRowDrag);
    connect(m_fileList, &FileListView::pressed, this,
            [this](const QModelIndex &index) { takeDraggedRow(index.row()); });
    connect(m_fileList, &FileListView::dragOver, this, &Form1::acceptFilesDraggedOver);
    connect(m_fileList, &FileListView::drop, this, &Form1::addDroppedFiles);
    connect(m_fileList, &FileListView::contextMenuAsked, this, &Form1::showRowMenu);
    setUpRowReordering();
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

QAction *Form1::buttonAction(const char *name, QPushButton *button, void (Form1::*work)())
{
    auto *action = new QAction(button->text(), this);
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, [this, work] { (this->*work)(); });
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    return action;
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress
        && handleKeyboard(watched, static_cast<QKeyEvent *>(event)))
        return true;
    if (event->type() == QEvent::MouseMove)
        showPointerFeedback(watched);
    return QWidget::eventFilter(watched, event);
}

void Form1::mouseMoveEvent(QMouseEvent *event)
{
    showPointerFeedback(this);
    QWidget::mouseMoveEvent(event);
}

void Form1::closeEvent(QCloseEvent *event)
{
    // The run lives inside the click that started it: the window closes once it has
    // ended (startOrStopRotating), never under it.
    if (isRotating()) {
        event->ignore();
        if (!m_quitAfterRun
            && dialogs().confirmAction(QString::fromUtf16(kQuitDuringRunText),
                                       QString::fromUtf16(kStopAndQuitText))) {
            m_quitAfterRun = true;
            stopRotating();
        }
        return;
    }
    quitProgram();
    event->accept();
}

void Form1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    writeControlMapIfAsked(this);
}

void Form1::setMousePointer(int pointer)
{
    m_mousePointer = pointer;
    showPointer();
}

void Form1::setMouseIcon(const QCursor &icon)
{
    m_mouseIcon = icon;
    m_hasMouseIcon = true;
    showPointer();
}

void Form1::showPointer()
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
    showPointerOverControls();
}

} // namespace orbivane
