// The pictures at a scale factor of 2: a device pixel for every pixel drawn.
#include <QApplication>
#include <QTest>

#include "pictures.h"

class PictureRatioTest : public QObject {
    Q_OBJECT
private slots:
    void picturesAreDrawnForTheScreensPixelRatio() {
        QCOMPARE(pictures::pictureRatio(), 2.0);
        const struct {
            QPixmap picture;
            QSize logical;
        } cases[] = {{pictures::counterPicture(3), {88, 88}},
                     {pictures::diePicture(9), {33, 33}},
                     {pictures::titlePicture({300, 80}), {300, 80}}};
        for (const auto& c : cases) {
            QCOMPARE(c.picture.devicePixelRatio(), 2.0);
            QCOMPARE(c.picture.size(), c.logical * 2);
            QCOMPARE(c.picture.deviceIndependentSize().toSize(), c.logical);
        }
        // The disc is still round: the centre is filled, the corners are clear.
        const QImage disc = pictures::counterPicture(5).toImage();
        QCOMPARE(disc.pixelColor(88, 88), QColor(255, 0, 0));
        QCOMPARE(disc.pixelColor(1, 1).alpha(), 0);
        // A die's pip lies where the logical drawing puts it (centre 16.5, 16.5 for a 5).
        const QImage five = pictures::diePicture(5).toImage();
        QCOMPARE(five.pixelColor(33, 33), QColor(Qt::black));
        QCOMPARE(five.pixelColor(33, 10), QColor(Qt::white));
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PictureRatioTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "pictureratio_test.moc"
