#pragma once

#include <QMainWindow>

namespace caldera {

// The single top-level window of the application.
class TMainFrm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainFrm(QWidget* parent = nullptr);
};

inline constexpr const char* kMainCaption = "Nuclear Data Compilation into EXFOR Format Version 4.02";
inline constexpr const char* kApplicationTitle = "Caldera";

} // namespace caldera
