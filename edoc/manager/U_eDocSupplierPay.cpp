// TF_eDoc: the Supplier Pay steps of the invoices of clients financed through that credit
// service (credit-analysis form 2): pre-authorisation before a load's invoices are sent,
// billing and slip requests once they are authorised, and the withdrawal of the billing of a
// cancelled invoice. The calls are the database package's; each is logged as it runs.
#include <string>
#include <utility>
#include <vector>

#include "edoc/manager/CamposConsulta.h"
#include "edoc/manager/U_eDoc.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

constexpr auto Campo = edoc::CampoAparado;

// The invoices of key 1 whose client buys through Supplier Pay. With FILTRAR_AUTORIZADA 1 only
// those the service may bill: authorised, or, in FS-DA contingency, authorised or (when the
// client's credit type allows it) still in processing.
const char* const kSqlSupplierPayClientes =
    "SELECT DISTINCT NF.ID_NOTA_FISCAL, NF.ESPECIE, NF.NUMERO_DOCUMENTO\n"
    "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
    "  JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA\n"
    "  JOIN ZELTA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
    "  LEFT JOIN ZELTA_FIN.TIPO_ANALISE_CREDITO T\n"
    "    ON T.ID_TIPO_ANALISE_CREDITO = CL.FORMA_ANALISE_CREDITO\n"
    " WHERE NF.TIPO_DOCUMENTO = 1\n"
    "   AND NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1)\n"
    "   AND NVL(CL.FORMA_ANALISE_CREDITO, 0) = 2\n"
    "   AND (:FILTRAR_AUTORIZADA = 0\n"
    "        OR (NF.SITUACAO = 'A' AND NVL(NF.FORMA_EMISSAO, 1) <> 5)\n"
    "        OR (NVL(NF.FORMA_EMISSAO, 1) = 5 AND NVL(T.SUPPLIER_ENVIO_NFE_FSDA, 0) = 0\n"
    "            AND NF.SITUACAO = 'A')\n"
    "        OR (NVL(NF.FORMA_EMISSAO, 1) = 5 AND NVL(T.SUPPLIER_ENVIO_NFE_FSDA, 0) = 1\n"
    "            AND NF.SITUACAO IN ('P', 'A')))\n"
    " ORDER BY NF.ID_NOTA_FISCAL";

struct TNotaSupplier {
  double id = 0;
  std::string documento;  // species and number, as the log names it
};

std::vector<TNotaSupplier> NotasSupplierPay(int filtrarAutorizada) {
  data::TQuery q(&Database1());
  q.SetSQLText(kSqlSupplierPayClientes);
  q.ParamByName("FILTRAR_AUTORIZADA")->SetAsInteger(filtrarAutorizada);
  q.Open();
  std::vector<TNotaSupplier> notas;
  for (; !q.Eof(); q.Next())
    notas.push_back({q.FieldByName("ID_NOTA_FISCAL")->AsFloat(),
                     Campo(q, "ESPECIE") + " " + Campo(q, "NUMERO_DOCUMENTO")});
  return notas;
}

// One call of the package for one invoice, committed by itself; a refusal is raised with the
// package's own text.
void ChamaSupplierPay(const char* rotina, double idNota) {
  data::TDatabase& db = Database1();
  const bool abriu = !db.InTransaction();
  if (abriu) db.StartTransaction();
  try {
    data::TQuery q(&db);
    q.SetSQLText(std::string("BEGIN ZELTA_VEN.PKG_SUPPLIER_PAY.") + rotina +
                 "(:p_id_nota_fiscal); END;");
    q.ParamByName("p_id_nota_fiscal")->SetAsFloat(idNota);
    q.ExecSQL();
    if (abriu) db.Commit();
  } catch (const rtl::Exception& e) {
    if (abriu && db.InTransaction()) db.Rollback();
    throw rtl::Exception(MensagemErroPacote(e.what()));
  }
}

}  // namespace

void TF_eDoc::validarSupplierPayPreAutorizacao() {
  for (const TNotaSupplier& n : NotasSupplierPay(0)) {
    exibirLog("Supplier Pay - Validando Pré-Autorizações..." + n.documento, clBlack);
    ChamaSupplierPay("revalidarpreautorizacao", n.id);
    exibirLog("", clGreen);
    exibirLog("Supplier Pay - Pré-Autorizações - Ok", clGreen);
  }
}

void TF_eDoc::enviarSupplierPayFaturamento() {
  for (const TNotaSupplier& n : NotasSupplierPay(1)) {
    exibirLog("Supplier Pay - Enviando Faturamento ..." + n.documento, clBlack);
    try {
      ChamaSupplierPay("enviarfaturamento", n.id);
      exibirLog("Supplier Pay - Faturamento OK", clGreen);
    } catch (const rtl::Exception& e) {
      // Left in processing, so that a resolve bills it again.
      try {
        setarSituacaoNFeProcessamento(n.id);
      } catch (const rtl::Exception& s) {
        exibirLog(s.what(), clRed);
      }
      exibirLog(e.what(), clRed);
    }
  }
}

void TF_eDoc::solicitarSupplierPayBoletos() {
  for (const TNotaSupplier& n : NotasSupplierPay(1)) {
    exibirLog("Supplier Pay - Solicitando Boletos ..." + n.documento, clBlack);
    try {
      ChamaSupplierPay("solicitarboletos", n.id);
      exibirLog("Supplier Pay - Boletos Ok", clGreen);
    } catch (const rtl::Exception& e) {
      exibirLog(e.what(), clRed);
    }
  }
}

void TF_eDoc::cancelarSupplierPay(double idNota) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NF.ID_NOTA_FISCAL\n"
      "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
      "  JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA\n"
      "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
      "  JOIN ZELTA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
      " WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal AND NF.TIPO_DOCUMENTO = 1\n"
      "   AND NF.DATA_CANCELAMENTO IS NOT NULL\n"
      "   AND NF.SUPPLIER_PAY_DATA_CANCELADA IS NULL\n"
      "   AND P.SUPPLIER_CODIGO_TRANSACAO IS NOT NULL\n"
      "   AND NVL(CL.FORMA_ANALISE_CREDITO, 0) = 2");
  q.ParamByName("id_nota_fiscal")->SetAsFloat(idNota);
  q.Open();
  if (q.IsEmpty()) return;
  q.Close();
  exibirLog("Supplier Pay - Solicitando Cancelamento ...", clBlack);
  try {
    ChamaSupplierPay("cancelarfaturamento", idNota);
  } catch (const rtl::Exception&) {
    setarSituacaoNFeProcessamento(idNota);
    throw;
  }
  exibirLog("Supplier Pay - Cancelamento Ok", clGreen);
}
