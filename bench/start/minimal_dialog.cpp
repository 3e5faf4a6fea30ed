// The yardstick of the launch benchmark: the least Qt Widgets program that shows a dialog
// titled like the game's setup dialog, so both are timed the same way side by side.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Game Setup"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Enter your name"), &dialog));
    dialog.show();
    return app.exec();
}
