import Tessel.Ui

UICommonSprites {
    emojiSpriteAssets: ["Noto Color Emoji"]
    productSprites: [
        SpriteByProduct { productType: "CHIP"; sprite: "items/chip" },
        SpriteByProduct { productType: "VIP"; sprite: "badges/vip" },
        SpriteByProduct { productType: "GOLD"; sprite: "badges/gold" },
        SpriteByProduct { productType: "SILVER"; sprite: "badges/silver" },
        SpriteByProduct { productType: "BRONZE"; sprite: "badges/bronze" },
        SpriteByProduct { productType: "SPECIAL_CARD"; sprite: "features/cards" },
        SpriteByProduct { productType: "IAP_FORTUNE_WHEEL"; sprite: "games/wheel" },
        SpriteByProduct { productType: "KNOCKOUT_HEALTH"; sprite: "items/life" },
        SpriteByProduct { productType: "EMOJI"; sprite: "features/emoji" },
        SpriteByProduct { productType: "REMOVE_ADS"; sprite: "features/remove_ads" },
        SpriteByProduct { productType: "SPECIAL_BADGES"; sprite: "features/badges" },
        SpriteByProduct { productType: "PRIVATE_TABLE"; sprite: "features/private_table" },
        SpriteByProduct { productType: "ADD_BUDDY"; sprite: "features/add_buddy" },
        SpriteByProduct { productType: "WHO_VIEW"; sprite: "features/who_viewed" },
        SpriteByProduct { productType: "DISCOVERY_HIGHLIGHT"; sprite: "features/highlight" },
        SpriteByProduct { productType: "DISCOVERY"; sprite: "features/discovery" },
        SpriteByProduct { productType: "TESSEL_MONEY"; sprite: "items/money" },
        SpriteByProduct { productType: "AVATAR"; sprite: "features/avatar" },
        SpriteByProduct { productType: "EMOJI_STANDARD"; sprite: "emoji/smile" },
        SpriteByProduct { productType: "EMOJI_GIF"; sprite: "emoji/laugh" },
        SpriteByProduct { productType: "EMOJI_STICKERS"; sprite: "emoji/cool" },
        SpriteByProduct { productType: "PRIORITY_SUPPORT"; sprite: "features/support" },
        SpriteByProduct { productType: "FREE_ZONE"; sprite: "features/free_zone" },
        SpriteByProduct { productType: "MEGAPHONE"; sprite: "items/megaphone" },
        SpriteByProduct { productType: "CREATE_TEAM"; sprite: "features/create_team" }
    ]
    gameTypeIcons: [
        SpriteByGameType { gameType: "SOLO"; sprite: "games/batak_solo" },
        SpriteByGameType { gameType: "BIDDING"; sprite: "games/batak_bidding" },
        SpriteByGameType { gameType: "PAIRED"; sprite: "games/batak_paired" },
        SpriteByGameType { gameType: "DISCARD"; sprite: "games/batak_discard" },
        SpriteByGameType { gameType: "GAME358"; sprite: "games/batak_358" },
        SpriteByGameType { gameType: "PISTI_SOLO_CLASSIC"; sprite: "games/pisti" },
        SpriteByGameType { gameType: "PISTI_SOLO_BLUFF"; sprite: "games/pisti_bluff" },
        SpriteByGameType { gameType: "PISTI_PAIRED_CLASSIC"; sprite: "games/pisti_paired" },
        SpriteByGameType { gameType: "PISTI_PAIRED_BLUFF"; sprite: "games/pisti_bluff" },
        SpriteByGameType { gameType: "OKEY_CLASSIC"; sprite: "games/okey" },
        SpriteByGameType { gameType: "OKEY_101"; sprite: "games/okey_101" },
        SpriteByGameType { gameType: "SPADES"; sprite: "games/spades" }
    ]
    jackpotIcons: [
        SpriteByMainGameType { gameType: "BATAK"; sprite: "games/batak" },
        SpriteByMainGameType { gameType: "PISTI"; sprite: "games/pisti" },
        SpriteByMainGameType { gameType: "OKEY"; sprite: "games/okey" }
    ]
    chestIcons: [
        ChestSprites { chestIndex: 0; isLocked: true; spr: "items/chest" },
        ChestSprites { chestIndex: 0; isLocked: false; spr: "items/chest_open" },
        ChestSprites { chestIndex: 1; isLocked: true; spr: "items/chest_silver" },
        ChestSprites { chestIndex: 1; isLocked: false; spr: "items/chest_silver_open" },
        ChestSprites { chestIndex: 2; isLocked: true; spr: "items/chest_gold" },
        ChestSprites { chestIndex: 2; isLocked: false; spr: "items/chest_gold_open" },
        ChestSprites { chestIndex: 3; isLocked: true; spr: "items/chest_royal" },
        ChestSprites { chestIndex: 3; isLocked: false; spr: "items/chest_royal_open" }
    ]
}
