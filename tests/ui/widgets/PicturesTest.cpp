#include <QBuffer>
#include <QTemporaryDir>

#include "platform/system/AssetCatalogue.h"
#include "support/TinyWebServer.h"
#include "ui/pictures/Photo.h"
#include "ui/sprites/UICommonSprites.h"
#include "ui/widgets/WidgetTest.h"

namespace tessel {
namespace {

using testing::ElementsAre;

QByteArray Encoded(QSize size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer file;
    image.save(&file, format);
    return file.data();
}

class PicturesTest : public WidgetTest {
protected:
    GifImage* NewImage(const QString& settings = {}) {
        auto* image = Load<GifImage>("GifImagePrefab { width: 120; height: 120; " + settings + " }");
        image->OnDownloadComplete.AddListener(this, [this](bool isSuccess) { results.append(isSuccess); });
        return image;
    }

    bool Outcome() {
        WaitFor([this] { return !results.isEmpty(); }, "the load's end");
        return results.takeFirst();
    }

    TinyWebServer web;
    QList<bool> results;
};

TEST_F(PicturesTest, DownloadsOnceAtTheShownSizeAndSharesThePicture) {
    web.answer = Encoded({40, 40}, "PNG");
    GifImage* first = NewImage();
    first->SetAssetUrl(web.Url() + "face");
    first->SetAssetUrl(web.Url() + "face");
    EXPECT_TRUE(Outcome());
    Advance(0.8);
    EXPECT_EQ(first->PhotoImage()->Alpha(), 1);

    GifImage* second = NewImage("canCacheImage: false");
    second->SetAssetUrl(web.Url() + "face");
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(second->PhotoImage()->ShownSprite(), first->PhotoImage()->ShownSprite());
    ASSERT_EQ(web.heads.size(), 1);
    EXPECT_TRUE(web.heads[0].startsWith("GET /face?width=180&height=180 "));
}

TEST_F(PicturesTest, ABadDownloadIsTriedThreeTimesAndThenLooksFailed) {
    const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>";
    const std::pair<int, QByteArray> answers[] = {{404, {}},
                                                  {200, "not a picture"},
                                                  {200, svg},
                                                  {200, Encoded({64, 64}, "PNG").chopped(30)},
                                                  {200, Encoded({64, 64}, "JPEG").chopped(30)},
                                                  {200, Encoded({5000, 2}, "PNG")}};
    GifImage* image = NewImage();
    for (const auto& [status, body] : answers) {
        web.status = status;
        web.answer = body;
        web.heads.clear();
        image->SetAssetUrl(web.Url());
        EXPECT_FALSE(IsShown("Failed"));
        EXPECT_FALSE(Outcome()) << body.left(12).toStdString();
        EXPECT_EQ(web.heads.size(), 3);
        EXPECT_TRUE(IsShown("Failed"));
    }
}

TEST_F(PicturesTest, AnAddressReachesOnlyTheArtTheCatalogueAndTheWeb) {
    GifImage* image = NewImage();
    for (const char* address : {"", "RESOURCE_../catalogue/winter/Login", "RESOURCE_nothing", "nothing.bundle",
                                "file:///etc/passwd", "qrc:/assets/art/avatars/1.svg"}) {
        image->SetAssetUrl(address);
        EXPECT_FALSE(Outcome()) << address;
    }
    image->SetAssetUrl("RESOURCE_Team/DefaultTeamEventCupIcon");
    EXPECT_EQ(image->PhotoImage()->ShownSprite().Name(), "items/cup");
    EXPECT_TRUE(results.isEmpty());

    image->Load("emoji/smile.bundle", "emoji");
    EXPECT_TRUE(Outcome());
    image->Load("winter", "GameTable");
    EXPECT_TRUE(Outcome());
    EXPECT_EQ(image->PhotoImage()->ShownSprite().NativeSize(), QSizeF(1160, 580));
}

TEST_F(PicturesTest, AnAnimatedEntryOfTheCataloguePlays) {
    const QByteArray head = "47494638396101000100800000ff00000000ff";
    const auto frame = [](QByteArray pixel) { return "21f904000a0000002c0000000001000100000202" + pixel + "0100"; };
    QTemporaryDir folder;
    QFile file(folder.filePath("blink.gif"));
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(QByteArray::fromHex(head + frame("44") + frame("4c") + "3b"));
    file.close();
    AssetCatalogue::AddFolder(folder.path());

    GifImage* image = NewImage();
    image->SetAssetUrl("blink.bundle");
    ASSERT_TRUE(Outcome());
    for (const QColor colour : {Qt::blue, Qt::red}) {
        WaitFor(
            [&] {
                return image->PhotoImage()->ShownSprite().Render({1, 1}).pixelColor(0, 0) == colour;
            },
            "the next frame", 0.3);
    }
}

TEST_F(PicturesTest, OnlyTheAddressThatIsStillWantedArrives) {
    web.answer = Encoded({40, 40}, "PNG");
    GifImage* image = NewImage("photoDestroyTime: 'ON_DISABLE'");
    image->SetAssetUrl(web.Url() + "replaced");
    image->SetAssetUrl(web.Url() + "hidden");
    image->SetActive(false);
    image->SetAssetUrl(web.Url() + "waiting");
    Advance(1);
    EXPECT_TRUE(results.isEmpty());

    image->SetActive(true);
    EXPECT_TRUE(Outcome());
    EXPECT_TRUE(web.heads.last().startsWith("GET /waiting"));
}

TEST_F(PicturesTest, APhotoCopiesAnotherWithoutABadgeThatWasTakenOff) {
    auto* photo = Load<Photo>("PhotoPrefab {}");
    auto* copy = Load<Photo>("PhotoPrefab {}");
    photo->SetArgs("RESOURCE_avatars/3", 7, "RESOURCE_badges/vip");
    copy->SetArgs(*photo);
    EXPECT_EQ(copy->CurrentSprite().Name(), "avatars/3");
    EXPECT_EQ(copy->DbId(), 7);
    EXPECT_TRUE(copy->Badge()->IsActiveSelf());

    photo->SetArgs("RESOURCE_avatars/4");
    copy->SetArgs(*photo);
    EXPECT_FALSE(copy->Badge()->IsActiveSelf());
}

TEST_F(PicturesTest, TheCommonSpritesAllExist) {
    auto* sprites = Load<UICommonSprites>("UICommonSpritesPrefab {}");
    for (const SpriteEntry* entry : sprites->findChildren<SpriteEntry*>())
        EXPECT_TRUE(Sprite::Exists(entry->sprite)) << entry->sprite.toStdString();
    for (const ChestSprites* chest : sprites->findChildren<ChestSprites*>())
        EXPECT_TRUE(Sprite::Exists(chest->spr)) << chest->spr.toStdString();
    for (const PRODUCT_TYPES type : EnumValues<PRODUCT_TYPES>()) EXPECT_TRUE(sprites->GetProductSprite(type));
    EXPECT_EQ(sprites->GetChestSprite(9, true).Name(), "items/chest_royal");
    EXPECT_EQ(sprites->GetChestSprite(-1, false).Name(), "items/chest_open");
    EXPECT_THROW(sprites->GetGameTypeIcon(GAME_TYPES::OKEY_51), Error);
}

}  // namespace

}  // namespace tessel
