#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvandel");
    QApplication::setOrganizationName("Orvandel");
    QMainWindow window;
    window.setWindowTitle("Orvandel");
    window.resize(1200, 800);
    window.show();
    return QApplication::exec();
}
