#include "scripts/equipment/type_lookup.h"

#include "scripts/equipment/abilities/charge.h"
#include "scripts/equipment/accessories/player01/baseball_hat_blue.h"
#include "scripts/equipment/accessories/player01/boots_brown.h"
#include "scripts/equipment/accessories/player01/boots_red.h"
#include "scripts/equipment/accessories/player01/cowboy_hat.h"
#include "scripts/equipment/accessories/player01/doctor_jacket.h"
#include "scripts/equipment/accessories/player01/eyepatch.h"
#include "scripts/equipment/accessories/player01/gold_hair.h"
#include "scripts/equipment/accessories/player01/greaser_hair.h"
#include "scripts/equipment/accessories/player01/headband_red.h"
#include "scripts/equipment/accessories/player01/leather_jacket.h"
#include "scripts/equipment/accessories/player01/monocle.h"
#include "scripts/equipment/accessories/player01/ninja_hat.h"
#include "scripts/equipment/accessories/player01/ninja_shirt.h"
#include "scripts/equipment/accessories/player01/plain_pants_black.h"
#include "scripts/equipment/accessories/player01/plain_pants_blue.h"
#include "scripts/equipment/accessories/player01/plain_pants_gray.h"
#include "scripts/equipment/accessories/player01/plain_shirt_brown.h"
#include "scripts/equipment/accessories/player01/plain_shoes_black.h"
#include "scripts/equipment/accessories/player01/shiney_eyes.h"
#include "scripts/equipment/accessories/player01/sombrero.h"
#include "scripts/equipment/accessories/player01/sunglasses.h"
#include "scripts/equipment/accessories/player01/super_shirt.h"
#include "scripts/equipment/accessories/player01/top_hat.h"
#include "scripts/equipment/accessories/player01/tuxedo_shirt.h"
#include "scripts/equipment/ammo/bacon.h"
#include "scripts/equipment/ammo/carrot.h"
#include "scripts/equipment/ammo/ice.h"
#include "scripts/equipment/ammo/oink.h"
#include "scripts/equipment/ammo/sausage_link.h"
#include "scripts/equipment/consumable_items/bacon_barrage.h"
#include "scripts/equipment/consumable_items/carrot_barrage.h"
#include "scripts/equipment/consumable_items/ham_grenade.h"
#include "scripts/equipment/consumable_items/healing_apples.h"
#include "scripts/equipment/consumable_items/ice_barrage.h"
#include "scripts/equipment/consumable_items/pineapple_grenade.h"
#include "scripts/equipment/consumable_items/sausage_mine.h"
#include "scripts/equipment/consumable_items/shield_mushroom.h"
#include "scripts/equipment_slot/ammo1.h"
#include "scripts/equipment_slot/ammo2.h"
#include "scripts/equipment_slot/ammo3.h"
#include "scripts/equipment_slot/ammo4.h"
#include "scripts/equipment_slot/chest.h"
#include "scripts/equipment_slot/face.h"
#include "scripts/equipment_slot/feet.h"
#include "scripts/equipment_slot/head.h"
#include "scripts/equipment_slot/item1.h"
#include "scripts/equipment_slot/item2.h"
#include "scripts/equipment_slot/item3.h"
#include "scripts/equipment_slot/legs.h"

namespace equipment {

const std::map<std::string, EquipmentFactory, std::less<>>& equipmentTypeLookup() {
    static const std::map<std::string, EquipmentFactory, std::less<>> LOOKUP{
        {"baseball_hat_blue", [] { return engine::EquipmentPtr(accessories::player01::BaseballHatBlue::create()); }},
        {"top_hat", [] { return engine::EquipmentPtr(accessories::player01::TopHat::create()); }},
        {"gold_hair", [] { return engine::EquipmentPtr(accessories::player01::GoldHair::create()); }},
        {"ninja_hat", [] { return engine::EquipmentPtr(accessories::player01::NinjaHat::create()); }},
        {"headband_red", [] { return engine::EquipmentPtr(accessories::player01::HeadbandRed::create()); }},
        {"cowboy_hat", [] { return engine::EquipmentPtr(accessories::player01::CowboyHat::create()); }},
        {"greaser_hair", [] { return engine::EquipmentPtr(accessories::player01::GreaserHair::create()); }},
        {"sombrero", [] { return engine::EquipmentPtr(accessories::player01::Sombrero::create()); }},
        {"sunglasses", [] { return engine::EquipmentPtr(accessories::player01::Sunglasses::create()); }},
        {"eyepatch", [] { return engine::EquipmentPtr(accessories::player01::Eyepatch::create()); }},
        {"monocle", [] { return engine::EquipmentPtr(accessories::player01::Monocle::create()); }},
        {"shiney_eyes", [] { return engine::EquipmentPtr(accessories::player01::ShineyEyes::create()); }},
        {"plain_shirt_brown", [] { return engine::EquipmentPtr(accessories::player01::PlainShirtBrown::create()); }},
        {"doctor_jacket", [] { return engine::EquipmentPtr(accessories::player01::DoctorJacket::create()); }},
        {"tuxedo_shirt", [] { return engine::EquipmentPtr(accessories::player01::TuxedoShirt::create()); }},
        {"super_shirt", [] { return engine::EquipmentPtr(accessories::player01::SuperShirt::create()); }},
        {"ninja_shirt", [] { return engine::EquipmentPtr(accessories::player01::NinjaShirt::create()); }},
        {"leather_jacket", [] { return engine::EquipmentPtr(accessories::player01::LeatherJacket::create()); }},
        {"plain_pants_blue", [] { return engine::EquipmentPtr(accessories::player01::PlainPantsBlue::create()); }},
        {"plain_pants_gray", [] { return engine::EquipmentPtr(accessories::player01::PlainPantsGray::create()); }},
        {"plain_pants_black", [] { return engine::EquipmentPtr(accessories::player01::PlainPantsBlack::create()); }},
        {"plain_shoes_black", [] { return engine::EquipmentPtr(accessories::player01::PlainShoesBlack::create()); }},
        {"boots_brown", [] { return engine::EquipmentPtr(accessories::player01::BootsBrown::create()); }},
        {"boots_red", [] { return engine::EquipmentPtr(accessories::player01::BootsRed::create()); }},
        {"oink", [] { return engine::EquipmentPtr(ammo::Oink::create()); }},
        {"bacon", [] { return engine::EquipmentPtr(ammo::Bacon::create()); }},
        {"carrot", [] { return engine::EquipmentPtr(ammo::Carrot::create()); }},
        {"ice", [] { return engine::EquipmentPtr(ammo::Ice::create()); }},
        {"sausage_link", [] { return engine::EquipmentPtr(ammo::SausageLink::create()); }},
        {"healing_apples", [] { return engine::EquipmentPtr(consumable_items::HealingApples::create()); }},
        {"shield_mushroom", [] { return engine::EquipmentPtr(consumable_items::ShieldMushroom::create()); }},
        {"ham_grenade", [] { return engine::EquipmentPtr(consumable_items::HamGrenade::create()); }},
        {"bacon_barrage", [] { return engine::EquipmentPtr(consumable_items::BaconBarrage::create()); }},
        {"sausage_mine", [] { return engine::EquipmentPtr(consumable_items::SausageMine::create()); }},
        {"pineapple_grenade", [] { return engine::EquipmentPtr(consumable_items::PineappleGrenade::create()); }},
        {"carrot_barrage", [] { return engine::EquipmentPtr(consumable_items::CarrotBarrage::create()); }},
        {"ice_barrage", [] { return engine::EquipmentPtr(consumable_items::IceBarrage::create()); }},
        {"charge", [] { return engine::EquipmentPtr(abilities::Charge::create()); }},
    };
    return LOOKUP;
}

const std::map<std::string, SlotFactory, std::less<>>& slotTypeLookup() {
    static const std::map<std::string, SlotFactory, std::less<>> LOOKUP{
        {"ammo1", [] { return equipment_slot::Ammo1::create(); }},
        {"ammo2", [] { return equipment_slot::Ammo2::create(); }},
        {"ammo3", [] { return equipment_slot::Ammo3::create(); }},
        {"ammo4", [] { return equipment_slot::Ammo4::create(); }},
        {"item1", [] { return equipment_slot::Item1::create(); }},
        {"item2", [] { return equipment_slot::Item2::create(); }},
        {"item3", [] { return equipment_slot::Item3::create(); }},
        {"head", [] { return equipment_slot::Head::create(); }},
        {"face", [] { return equipment_slot::Face::create(); }},
        {"chest", [] { return equipment_slot::Chest::create(); }},
        {"legs", [] { return equipment_slot::Legs::create(); }},
        {"feet", [] { return equipment_slot::Feet::create(); }},
    };
    return LOOKUP;
}

}  // namespace equipment
