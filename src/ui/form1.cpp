// Form1: the layout (positions in twips, converted at 15 per pixel), fonts, colours,
// tab order, and the wiring of every control's events to the window's handlers.
#include "form1.h"

#include "filelistview.h"
#include "framebox.h"
#include "progressbar.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include <limits>
#include <map>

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

} // namespace

Form1::Form1(Form1Context context, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_context(std::move(context))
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

Form1::~Form1() = default;

void Form1::BuildControls()
{
    m_pushButton16 = place(pushButton(this, QStringLiteral("Help")), "PushButton16", 12, 120, 120,
                           7800, 405);

    m_listView1 = place(new FileListView(this), "ListView1", 0, 120, 630, 7800, 2535);
    m_listView1->setFont(windowFont());
    m_listView1->header()->setFont(windowFont());
    m_listView1->setToolTip(QString::fromUtf16(kListToolTip));

    m_pushButton1 = place(pushButton(this, QStringLiteral("Add PDF File(s)")), "PushButton1", 9,
                          120, 3250, 3840, 405);
    m_pushButton4 = place(pushButton(this, QStringLiteral("Add All PDF File(s) In Folder")),
                          "PushButton4", 10, 4080, 3250, 3840, 405);
    m_pushButton5 = place(pushButton(this, QStringLiteral("Clear List")), "PushButton5", 14, 120,
                          3760, 3840, 405);
    m_pushButton3 = place(pushButton(this, QStringLiteral("Load Sample/Example Files")),
                          "PushButton3", 13, 4080, 3760, 3840, 405);

    m_frame3 = place(new FrameBox(QStringLiteral("Rotation Degrees"), this), "Frame3", 4, 120,
                     4215, 3840, 1455);
    m_option4 = place(new QRadioButton(QStringLiteral("90 Degrees"), m_frame3), "Option4", 6, 240,
                      300, 1335, 255);
    m_option3 = place(new QRadioButton(QStringLiteral("180 Degrees"), m_frame3), "Option3", 5,
                      240, 650, 1695, 255);
    m_option5 = place(new QRadioButton(QStringLiteral("270 Degrees"), m_frame3), "Option5", 7,
                      240, 1000, 1455, 255);

    m_frame2 = place(new FrameBox(QStringLiteral("Direction"), this), "Frame2", 1, 4080, 4215,
                     3840, 1455);
    m_option1 = place(new QRadioButton(QStringLiteral("Clockwise"), m_frame2), "Option1", 2, 240,
                      300, 1335, 255);
    m_option2 = place(new QRadioButton(QStringLiteral("Counterclockwise"), m_frame2), "Option2", 3,
                      240, 650, 1965, 255);

    m_frame5 = place(new FrameBox(QStringLiteral("Save Option"), this), "Frame5", 15, 120, 5730,
                     7800, 1815);
    m_option6 = place(new QRadioButton(QStringLiteral("Save results to this folder:"), m_frame5),
                      "Option6", 16, 240, 300, 3615, 255);
    m_frame1 = place(new FrameBox(QString(), m_frame5), "Frame1", 18, 480, 510, 6840, 810);
    m_text1 = place(new QLineEdit(m_frame1), "Text1", 19, 240, 300, 5670, 345);
    // The folder box holds whatever the store held; QLineEdit's default limit of
    // 32767 characters would silently cut a long text and store the cut one back.
    m_text1->setMaxLength(std::numeric_limits<int>::max());
    m_pushButton7 = place(pushButton(m_frame1, QStringLiteral("...")), "PushButton7", 20, 6000,
                          300, 600, 345);
    m_option7 = place(
        new QRadioButton(QStringLiteral("Save results in folder of original file"), m_frame5),
        "Option7", 17, 240, 1410, 3615, 255);

    m_pushButton2 = place(pushButton(this, QString::fromUtf16(kStartRotatingText)), "PushButton2", 11,
                          120, 7670, 7800, 405);
    m_progressBar1 = place(new FloatProgressBar(this), "ProgressBar1", 8, 120, 8190, 7800, 375);
    m_progressBar1->SetText(QString::fromUtf16(kProgressIdleText));

    // Frames, options and the folder box carry the window font themselves: under a
    // skin (a style sheet) Qt stops handing the parent's font down to children.
    for (QWidget *control : std::initializer_list<QWidget *>{
             m_frame1, m_frame2, m_frame3, m_frame5, m_option1, m_option2, m_option3, m_option4,
             m_option5, m_option6, m_option7, m_text1, m_progressBar1})
        control->setFont(windowFont());

    // Selections in force before start-up restores the user's own.
    m_option1->setChecked(true);
    m_option4->setChecked(true);
    m_option6->setChecked(true);
}

void Form1::SetTabOrder()
{
    // Keyboard focus follows the layout's tab indices, 0 (the list) to 20 ("...").
    std::map<int, QWidget *> byIndex;
    for (QWidget *control : findChildren<QWidget *>()) {
        const QVariant index = control->property("TabIndex");
        if (index.isValid())
            byIndex.emplace(index.toInt(), control);
    }
    QWidget *previous = nullptr;
    for (const auto &[index, control] : byIndex) {
        if (control->focusPolicy() == Qt::NoFocus)
            continue; // frames and the progress bar take no focus
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void Form1::WireHandlers()
{
    connect(m_pushButton1, &QPushButton::clicked, this, [this] { PushButton1_Click(); });
    connect(m_pushButton2, &QPushButton::clicked, this, [this] { PushButton2_Click(); });
    connect(m_pushButton3, &QPushButton::clicked, this, [this] { PushButton3_Click(); });
    connect(m_pushButton4, &QPushButton::clicked, this, [this] { PushButton4_Click(); });
    connect(m_pushButton5, &QPushButton::clicked, this, [this] { PushButton5_Click(); });
    connect(m_pushButton7, &QPushButton::clicked, this, [this] { PushButton7_Click(); });
    connect(m_pushButton16, &QPushButton::clicked, this, [this] { PushButton16_Click(); });

    // An option's click handler runs whenever it becomes selected, by the user or
    // by the program, as the option buttons' click event does.
    const std::pair<QRadioButton *, void (Form1::*)()> options[] = {
        {m_option1, &Form1::Option1_Click}, {m_option2, &Form1::Option2_Click},
        {m_option3, &Form1::Option3_Click}, {m_option4, &Form1::Option4_Click},
        {m_option5, &Form1::Option5_Click}, {m_option6, &Form1::Option6_Click},
        {m_option7, &Form1::Option7_Click},
    };
    for (const auto &[option, handler] : options) {
        connect(option, &QRadioButton::toggled, this, [this, handler = handler](bool selected) {
            if (selected)
                (this->*handler)();
        });
    }
    connect(m_text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });

    connect(m_listView1, &FileListView::keyDown, this, &Form1::ListView1_KeyDown);
    connect(m_listView1, &FileListView::doubleClick, this, &Form1::ListView1_DblClick);
    connect(m_listView1, &FileListView::mouseDown, this, &Form1::ListView1_MouseDown);
    connect(m_listView1, &FileListView::mouseMove, this, &Form1::ListView1_MouseMove);
    connect(m_listView1, &FileListView::mouseUp, this, &Form1::ListView1_MouseUp);
    connect(m_listView1, &FileListView::itemPressed, this,
            [this](QTreeWidgetItem *item) { ListView1_ItemClick(item); });
    connect(m_listView1, &FileListView::dragOver, this, &Form1::ListView1_OLEDragOver);
    connect(m_listView1, &FileListView::drop, this, &Form1::ListView1_OLEDragDrop);
    SetUpRowReordering();

    // Mouse moves over the buttons, the frames and the window surface feed the
    // pointer feedback. Option buttons, the folder box and the progress bar have no
    // move handling of their own and must not pass their moves on to a frame.
    setMouseTracking(true);
    for (QWidget *watched : std::initializer_list<QWidget *>{
             m_pushButton1, m_pushButton2, m_pushButton3, m_pushButton4, m_pushButton5,
             m_pushButton7, m_pushButton16, m_frame1, m_frame2, m_frame3, m_frame5}) {
        watched->setMouseTracking(true);
        watched->installEventFilter(this);
        // Each control's move is its own: a button's must not reach the frame or
        // the window beneath it and undo what the button's handler set.
        watched->setAttribute(Qt::WA_NoMousePropagation);
    }
    for (QWidget *silent : std::initializer_list<QWidget *>{
             m_option1, m_option2, m_option3, m_option4, m_option5, m_option6, m_option7,
             m_text1, m_progressBar1}) {
        silent->setAttribute(Qt::WA_NoMousePropagation);
    }
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && HandleKeyboard(watched, static_cast<QKeyEvent *>(event)))
        return true;
    if (event->type() == QEvent::MouseMove) {
        const std::pair<QObject *, void (Form1::*)()> moves[] = {
            {m_pushButton1, &Form1::PushButton1_MouseMove},
            {m_pushButton2, &Form1::PushButton2_MouseMove},
            {m_pushButton3, &Form1::PushButton3_MouseMove},
            {m_pushButton4, &Form1::PushButton4_MouseMove},
            {m_pushButton5, &Form1::PushButton5_MouseMove},
            {m_pushButton7, &Form1::PushButton7_MouseMove},
            {m_pushButton16, &Form1::PushButton16_MouseMove},
            {m_frame1, &Form1::Frame1_MouseMove},
            {m_frame2, &Form1::Frame2_MouseMove},
            {m_frame3, &Form1::Frame3_MouseMove},
            {m_frame5, &Form1::Frame5_MouseMove},
        };
        for (const auto &[control, handler] : moves) {
            if (control == watched) {
                (this->*handler)();
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::mouseMoveEvent(QMouseEvent *event)
{
    Form_MouseMove();
    QWidget::mouseMoveEvent(event);
}

void Form1::closeEvent(QCloseEvent *event)
{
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
