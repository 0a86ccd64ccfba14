/* Orbivane skin: a calm blue-grey look for the main window.
   It changes colours, borders and corners only: captions, fonts, positions and
   sizes stay exactly as the window lays them out. */

QWidget#Form1 {
    background-color: #eef2f7;
}

/* Push buttons */
QPushButton {
    color: #1c355a;
    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,
                                      stop: 0 #fdfefe, stop: 1 #e3e9f1);
    border: 1px solid #9aabc3;
    border-radius: 4px;
    padding: 0px 4px;
}
QPushButton:hover {
    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,
                                      stop: 0 #ffffff, stop: 1 #d8e6f7);
    border-color: #3f74b8;
}
QPushButton:pressed {
    background-color: #c9dbf2;
    border-color: #2d5e9e;
}
/* Keyboard focus: a ring twice the border's width, so the focused button shows at a
   glance; the padding gives back the extra pixel, and the caption stays put. */
QPushButton:focus {
    border: 2px solid #2d66b3;
    padding: 0px 3px;
}
QPushButton:disabled {
    color: #8c97a6;
    background-color: #eceff3;
    border-color: #c3cbd6;
}
QPushButton#PushButton2 {
    color: #ffffff;
    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,
                                      stop: 0 #4d86cc, stop: 1 #2c5f9f);
    border-color: #234d82;
}
QPushButton#PushButton2:hover {
    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,
                                      stop: 0 #5b93d8, stop: 1 #326bb2);
}
QPushButton#PushButton2:pressed {
    background-color: #2a5894;
}
/* On the blue button a blue ring would not show: a warm one does. */
QPushButton#PushButton2:focus {
    border: 2px solid #f2b01e;
    padding: 0px 3px;
}

/* Frames: the caption in the frame's own blue, set on the window's colour */
QGroupBox {
    color: #2b4a73;
    background-color: #eef2f7;
}

QRadioButton {
    color: #1f2d40;
    background-color: #eef2f7;
}
QRadioButton:disabled {
    color: #8c97a6;
}
QRadioButton::indicator {
    width: 11px;
    height: 11px;
    border: 1px solid #7d8fa8;
    border-radius: 6px;
    background-color: #ffffff;
}
QRadioButton::indicator:hover {
    border-color: #3f74b8;
}
QRadioButton::indicator:checked {
    background-color: qradialgradient(cx: 0.5, cy: 0.5, radius: 0.5, fx: 0.5, fy: 0.5,
                                      stop: 0 #2c5f9f, stop: 0.5 #2c5f9f,
                                      stop: 0.62 #ffffff, stop: 1 #ffffff);
}
QRadioButton::indicator:disabled {
    border-color: #c3cbd6;
    background-color: #eef1f5;
}

/* The file list */
QTreeWidget#ListView1 {
    color: #1f2d40;
    background-color: #ffffff;
    alternate-background-color: #f4f7fb;
    border: 1px solid #9aabc3;
    border-radius: 3px;
    selection-background-color: #3f74b8;
    selection-color: #ffffff;
}
QTreeWidget#ListView1:focus {
    border-color: #2d66b3;
}
QTreeWidget#ListView1 QHeaderView::section {
    color: #1c355a;
    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,
                                      stop: 0 #f6f8fb, stop: 1 #e1e7ef);
    border: none;
    border-right: 1px solid #b9c6d6;
    border-bottom: 1px solid #b9c6d6;
    padding: 1px 4px;
}

/* The folder box */
QLineEdit {
    color: #1f2d40;
    background-color: #ffffff;
    border: 1px solid #9aabc3;
    border-radius: 3px;
    padding: 0px 3px;
    selection-background-color: #3f74b8;
}
QLineEdit:focus {
    border: 2px solid #2d66b3;
    padding: 0px 2px;
}
QLineEdit:disabled {
    color: #8c97a6;
    background-color: #eef1f5;
}

/* The progress bar */
QProgressBar {
    color: #1c355a;
    background-color: #ffffff;
    border: 1px solid #9aabc3;
    border-radius: 3px;
    text-align: center;
}
QProgressBar::chunk {
    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,
                                      stop: 0 #8fb8e8, stop: 1 #5d92d3);
    border-radius: 2px;
}
