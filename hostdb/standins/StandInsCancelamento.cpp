// Stand-ins of the database routines of e-document cancellation:
//   ZELTA.PKG_ZELTA.SET_USUARIO(usuario)     the user the next routines record (kept per session)
//   ZELTA_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE(nota, reimprime, justificativa, data, motivo,
//                                          recepcao, pedido_destino)
//                                            cancels the invoice (situation C with its
//                                            justification, reason, date and user) and its
//                                            outbound note; an invoice neither authorised nor
//                                            in processing, or one not found, is refused
//   ZELTA_FIS.PKG_MDFE.DESCRICAO_SITUACAO(letra) text of a manifest's situation letter
#include <string>

#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

std::string Texto(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

const char* SituacaoMDFe(const std::string& letra) {
  if (letra == "D") return "Em Digitação";
  if (letra == "P") return "Em Processamento";
  if (letra == "A") return "Autorizado";
  if (letra == "C") return "Cancelado";
  if (letra == "E") return "Encerrado";
  return "";
}

}  // namespace

void RegisterCancellationStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA.PKG_ZELTA.SET_USUARIO", [](data::StoredCall&) { return rtl::Variant(); });
  reg.Register("ZELTA_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE", [](data::StoredCall& c) {
    data::TDatabase& d = c.Database();
    const rtl::Variant situacao = Scalar(
        d, "SELECT SITUACAO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N", {{"N", c.Arg(0)}});
    if (situacao.IsNull())
      data::RaiseApplicationError(20001, "Nota fiscal " + Texto(c.Arg(0)) + " não encontrada.");
    // The invoice goes to processing before its cancellation is recorded.
    if (Texto(situacao) != "A" && Texto(situacao) != "P")
      data::RaiseApplicationError(20002, "Somente notas autorizadas podem ser canceladas.");
    Exec(d,
         "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'C', JUSTIFICATIVA_CANCELAMENTO = :J,"
         " MOTIVO_CANCELAMENTO = :M, DATA_CANCELAMENTO = :D, USUARIO_CANCELAMENTO = :U"
         " WHERE ID_NOTA_FISCAL = :N",
         {{"J", c.Arg(2)}, {"M", c.Arg(4)}, {"D", c.Arg(3)}, {"U", d.UserName()}, {"N", c.Arg(0)}});
    Exec(d,
         "UPDATE ZELTA_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_SAIDA ="
         " (SELECT SEQUENCIAL_NOTA FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N"
         "     AND TIPO_DOCUMENTO = 1)",
         {{"N", c.Arg(0)}});
    return rtl::Variant();
  });
  reg.Register("ZELTA_FIS.PKG_MDFE.DESCRICAO_SITUACAO", [](data::StoredCall& c) {
    const char* t = SituacaoMDFe(Texto(c.Arg(0)));
    return *t ? rtl::Variant(std::string(t)) : rtl::Variant();
  });
}

}  // namespace hostdb
