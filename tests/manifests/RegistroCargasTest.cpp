// The load-manifest module registers the freight platform's cargo types and binding as it loads
// (its export table is linked into this program), and carries no proxy factory.
#include <gtest/gtest.h>

#include "freightplatform/WSCargas.h"

namespace {

TEST(RegistroCargasRomaneio, EveryTypeRegisteredAtLoadAndNoFactory) {
  const multicte::TRegistroTipos& tipos = multicte::TRegistroTipos::Global();
  EXPECT_TRUE(multicte::CargasRegistrado());
  EXPECT_EQ(tipos.ClassesRegistradas(), 468);
  EXPECT_EQ(tipos.TiposRegistrados(), 180);
  EXPECT_EQ(tipos.ItensRegistrados(), 117);
  EXPECT_EQ(multicte::FabricaCargas(), nullptr);
}

}  // namespace
