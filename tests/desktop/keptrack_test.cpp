// The rack a joining player keeps for a running game it has left: kept whole, found again only
// for the same host and name, and a damaged file is no rack.
#include "words/keptrack.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString kHost = QStringLiteral("192.168.1.7:10101");
// The accent counts: the later load for "Zoe" must find nothing, so a key that folded ë to e would
// fail there.
const QString kName = QStringLiteral("Zoë");

// Fills four slots, the double-word token in the last, and leaves gaps between them, so the
// comparison below also notices a letter that moved to another slot.
Rack someRack() {
    Rack rack;
    rack.setSlot(0, QStringLiteral("Q"));
    rack.setSlot(9, QStringLiteral("Z"));
    rack.setSlot(12, QStringLiteral("A"));
    rack.setSlot(19, DoubleWordToken);
    return rack;
}

TEST(KeptRack, ComesBackForTheSameGameOnly) {
    QTemporaryDir dir;
    // Neither level of this folder exists yet, so save has to make the whole path.
    const QString folder = dir.filePath(QStringLiteral("not yet/Racks"));
    ASSERT_TRUE(keptrack::save(folder, kHost, kName, someRack()));
    const std::optional<Rack> back = keptrack::load(folder, kHost, kName);
    ASSERT_TRUE(back);
    for (int s = 0; s < Rack::SlotCount; ++s) EXPECT_EQ(back->slot(s), someRack().slot(s)) << s;
    EXPECT_FALSE(keptrack::load(folder, kHost, QStringLiteral("Zoe")));
    EXPECT_FALSE(keptrack::load(folder, QStringLiteral("192.168.1.8:10101"), kName));
    // The file stays inside the folder whatever the host and the name hold.
    const QString odd = keptrack::filePath(folder, QStringLiteral("../../x"), QStringLiteral("/.."));
    EXPECT_EQ(QFileInfo(odd).absolutePath(), QFileInfo(folder).absoluteFilePath());
    keptrack::forget(folder, kHost, kName);
    EXPECT_FALSE(keptrack::load(folder, kHost, kName));
    // With an empty folder name there is nowhere to keep the rack, and save has to say so by
    // returning false.
    EXPECT_FALSE(keptrack::save(QString(), kHost, kName, someRack()));
}

TEST(KeptRack, ADamagedFileIsNoRack) {
    QTemporaryDir dir;
    // Nineteen empty slots, each with its comma. A case appends the twentieth, or chops the last
    // comma to leave well-formed JSON that is one slot short.
    const QString slots20 = QStringLiteral("\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
                                           "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",");
    // Host and name are the ones load asks for, so a case built on this whole form can be refused
    // only for its cells or its length.
    const auto kept = [&](const QString& cells) {
        return (QStringLiteral("{\"host\":\"%1\",\"name\":\"%2\",\"slots\":[%3]}")
                    .arg(kHost, kName, cells))
            .toUtf8();
    };
    // "cut short" ends after 40 bytes, just behind the name and before its closing quote. The
    // 65536 spaces of "far too long" are legal before a JSON object, so only the length can refuse
    // that case.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"cut short", kept(slots20 + QStringLiteral("\"A\"")).left(40)},
        {"not an object", "[1,2,3]"},
        {"nineteen slots", kept(slots20.chopped(1))},
        {"a slot of two letters", kept(slots20 + QStringLiteral("\"AB\""))},
        {"a lower-case letter", kept(slots20 + QStringLiteral("\"a\""))},
        {"a number", kept(slots20 + QStringLiteral("7"))},
        {"far too long", QByteArray(64 * 1024, ' ') + kept(slots20 + QStringLiteral("\"A\""))},
    };
    const QString file = keptrack::filePath(dir.path(), kHost, kName);
    for (const auto& c : cases) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        EXPECT_FALSE(keptrack::load(dir.path(), kHost, kName)) << c.what;
    }
    // The same form, whole, is a rack.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The twentieth cell holds more than one letter and is still accepted, because "x2" is the
    // mark that isDoubled looks for.
    f.write(kept(slots20 + QStringLiteral("\"x2\"")));
    f.close();
    const std::optional<Rack> rack = keptrack::load(dir.path(), kHost, kName);
    ASSERT_TRUE(rack);
    EXPECT_TRUE(rack->isDoubled());
}

}  // namespace
