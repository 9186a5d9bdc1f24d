#pragma once

#include <QMainWindow>

// Okno główne programu.
class Tform1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Tform1(QWidget* rodzic = nullptr);
};
