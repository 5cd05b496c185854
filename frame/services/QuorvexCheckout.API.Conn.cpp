#include "frame/services/QuorvexCheckout.API.Conn.h"

#include "frame/DataModuleLibrary.h"
#include "frame/U_DataModule_Library.h"
#include "platform/rtl/Exceptions.h"

namespace {

data::TDatabase& ConexaoDoModulo() {
  if (!SessaoDatabase1()) throw rtl::Exception("Não foi possível conectar ao banco de dados.");
  return ConexaoAutonoma();
}

}  // namespace

TQuorvexCheckoutConn::TQuorvexCheckoutConn() : TConexao(ConexaoDoModulo()) {
  DefinePapelSessao(Conexao());
}
