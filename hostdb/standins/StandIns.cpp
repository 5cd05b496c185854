#include "hostdb/standins/StandIns.h"
#include "hostdb/standins/NumeracaoNotaSaida.h"
#include "hostdb/standins/StandInsNFe.h"

#include <map>
#include <memory>
#include <regex>

#include "hostdb/standins/Sql.h"
#include "hostdb/standins/Users.h"
#include "platform/data/DBTables.h"
#include "platform/data/Session.h"

namespace hostdb {

// The validation, reception differences and payable observations of an inbound note's
// closing (StandInsFechamentoNotaEntrada.cpp).
void RegisterInboundClosingStandIns(data::TDatabase& db);

namespace {

// Package variables live per session, as on the server.
struct SessionState {
  rtl::Variant empresa;
  std::string programa = "*";
};

struct PackageState {
  std::map<std::uint64_t, SessionState> sessions;
  SessionState& Of(data::TDatabase& db) { return sessions[db.GetSession().Serial()]; }
};

// Not a routine of the host: how the host program (and tests) choose the
// program whose rights GET_NO_* report.
constexpr const char* kSetPrograma = "HOSTDB.SET_PROGRAMA";

rtl::Variant NumberArg(const rtl::Variant& v) {
  if (v.IsNull()) return v;
  try {
    if (v.Type() == rtl::VarType::Float) return v;
    return rtl::Variant(static_cast<long long>(v.AsInteger()));
  } catch (const rtl::EConvertError&) {
    throw data::EDatabaseError("ORA-06502: PL/SQL: numeric or value error");
  }
}

rtl::Variant RightFlag(data::StoredCall& call, PackageState& state, const char* column) {
  data::TDatabase& db = call.Database();
  // The program's own row wins over the user's general row.
  return Scalar(db,
                std::string("SELECT ") + column +
                    " FROM ZELTA.PERMISSAO_PROGRAMA"
                    " WHERE USERNAME = :USUARIO AND PROGRAMA IN (:PROGRAMA, '*')"
                    " ORDER BY CASE WHEN PROGRAMA = '*' THEN 1 ELSE 0 END",
                {{"USUARIO", db.UserName()}, {"PROGRAMA", state.Of(db).programa}});
}

}  // namespace

namespace {

struct OracleErrorText {
  int code;
  const char* text;
};

// What the clerk reads for the database errors the system can meet.
constexpr OracleErrorText kOracleErrorTexts[] = {
    {1, "Já existe um registro com esta chave: o registro não foi gravado."},
    {20,
     "O servidor do banco de dados não aceita mais conexões agora. Tente de novo em instantes."},
    {54, "O registro está em uso por outro usuário. Tente de novo em instantes."},
    {600, "Erro interno do banco de dados."},
    {900, "Comando SQL inválido."},
    {904, "Coluna ou identificador inexistente no comando SQL."},
    {907, "Comando SQL inválido."},
    {911, "Comando SQL inválido."},
    {932, "Tipos de dados incompatíveis no comando SQL."},
    {933, "Comando SQL inválido."},
    {938, "Comando SQL inválido."},
    {942, "Tabela ou visão inexistente no banco de dados."},
    {1013, "Operação cancelada."},
    {1017, "Usuário ou senha inválidos."},
    {1031, "Permissão insuficiente no banco de dados."},
    {1033, "O servidor do banco de dados está iniciando ou parando. Tente de novo em instantes."},
    {1045, "O usuário não tem permissão para entrar neste banco de dados."},
    {1115, "Erro de leitura ou gravação no disco do banco de dados."},
    {1157, "Não foi possível abrir o arquivo do banco de dados."},
    {1400, "Um campo obrigatório não foi preenchido: o registro não foi gravado."},
    {1428, "Valor fora do intervalo permitido."},
    {1438, "Valor maior que o permitido para o campo."},
    {1476, "Divisão por zero."},
    {1481, "Formato de número inválido."},
    {1578, "O banco de dados está danificado."},
    {1653, "Não há espaço em disco para gravar no banco de dados."},
    {1722, "Número inválido."},
    {1756, "Comando SQL inválido."},
    {1821, "Formato de data inválido."},
    {1830, "Data ou hora inválida."},
    {1841, "Data inválida: o ano deve estar entre -4713 e 9999 e não pode ser 0."},
    {1843, "Data inválida: mês inexistente."},
    {1847, "Data inválida: dia inexistente no mês."},
    {1849, "Hora inválida."},
    {1850, "Hora inválida."},
    {1851, "Hora inválida: minutos entre 0 e 59."},
    {1852, "Hora inválida: segundos entre 0 e 59."},
    {1858, "Data inválida: um caractere não numérico foi encontrado onde se esperava um número."},
    {1899, "Formato de número inválido."},
    {2289, "Sequência inexistente no banco de dados."},
    {2290, "Valor não permitido para o campo: o registro não foi gravado."},
    {2291, "O registro relacionado não existe: o registro não foi gravado."},
    {2292, "O registro não pode ser excluído: há outros registros ligados a ele."},
    {4030, "Memória insuficiente para concluir a operação."},
    {6502, "Erro numérico ou de valor."},
    {6550, "Rotina do banco de dados inexistente ou chamada com argumentos inválidos."},
    {8002, "Sequência ainda não usada nesta sessão."},
    {12154, "Não foi possível conectar ao banco de dados."},
    {12514, "O banco de dados informado não existe no servidor."},
    {12537, "O servidor do banco de dados recusou a conexão."},
    {12541,
     "O servidor do banco de dados não respondeu: confira o endereço do servidor e se ele está no "
     "ar."},
    {12899, "Valor maior que o permitido para o campo."},
    {16000, "O banco de dados está aberto somente para leitura: nada foi gravado."},
};

}  // namespace

std::string FriendlyErrorText(const std::string& message) {
  static const std::regex appError(R"(ORA-20\d{3}:\s*([^\r\n]*))");
  std::smatch m;
  if (std::regex_search(message, m, appError)) return m[1].str();
  // The first code that is not a line of the call stack.
  static const std::regex code(R"(ORA-(\d{5}))");
  for (std::sregex_iterator it(message.begin(), message.end(), code), end; it != end; ++it) {
    int n = std::stoi((*it)[1].str());
    if (n == 6512) continue;
    for (const OracleErrorText& t : kOracleErrorTexts)
      if (t.code == n) return t.text;
    return "Erro no banco de dados (" + (*it)[0].str() + ").";
  }
  return message;
}

void SetCurrentProgram(data::TDatabase& db, const std::string& program) {
  data::StoredCall call(db, kSetPrograma, {{"", rtl::Variant(program), false}});
  db.StoredCode().Call(call);
}

void RegisterSqlStandIns(data::TDatabase& db, const std::vector<SqlStandIn>& standIns) {
  for (const SqlStandIn& s : standIns) db.StoredCode().RegisterSql(s.name, s.function);
}

std::vector<SqlStandIn> AllSqlStandIns() {
  std::vector<SqlStandIn> all;
  for (auto part :
       {ReceivableSqlStandIns(), SlipSqlStandIns(), PayableSqlStandIns(), PrintoutSqlStandIns(),
        BillingSqlStandIns(), OrderSqlStandIns(), ManifestSqlStandIns(), EdocSqlStandIns(),
        InboundItemSqlStandIns(), InboundOffsetSqlStandIns(), PurchaseOrderSqlStandIns(),
        // The inbound item's lots.
        InboundLotSqlStandIns()})
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

void CreateServerStandIns(data::TDatabase& db) {
  for (const SqlStandIn& s : AllSqlStandIns()) db.CreateServerFunction(s.name, s.function);
}

void RegisterStandIns(data::TDatabase& db) {
  auto state = std::make_shared<PackageState>();
  data::StoredCodeRegistry& reg = db.StoredCode();

  reg.Register(kSetPrograma, [state](data::StoredCall& c) {
    std::string p = c.Arg(0).AsString();
    state->Of(c.Database()).programa = p.empty() ? "*" : p;
    return rtl::Variant();
  });

  reg.Register("ZELTA.PKG_ZELTA.SET_EMPRESA", [state](data::StoredCall& c) {
    state->Of(c.Database()).empresa = NumberArg(c.Count() > 0 ? c.Arg(0) : rtl::Variant());
    return rtl::Variant();
  });
  reg.Register("ZELTA.PKG_ZELTA.GET_EMPRESA",
               [state](data::StoredCall& c) { return state->Of(c.Database()).empresa; });
  reg.Register("ZELTA.PKG_ZELTA.GET_NO_INSERT",
               [state](data::StoredCall& c) { return RightFlag(c, *state, "NO_INSERT"); });
  reg.Register("ZELTA.PKG_ZELTA.GET_NO_UPDATE",
               [state](data::StoredCall& c) { return RightFlag(c, *state, "NO_UPDATE"); });
  reg.Register("ZELTA.PKG_ZELTA.GET_NO_DELETE",
               [state](data::StoredCall& c) { return RightFlag(c, *state, "NO_DELETE"); });
  // Dates and numbers already travel in one fixed form through the dialect.
  reg.Register("ZELTA.SET_NLS_PARAMETERS", [](data::StoredCall&) { return rtl::Variant(); });

  auto friendly = [](data::StoredCall& c) {
    return rtl::Variant(FriendlyErrorText(c.Count() > 0 ? c.Arg(0).AsString() : ""));
  };
  reg.Register("ZELTA.PKG_ERRO.MENSAGEM_ERRO", friendly);
  reg.Register("ZELTA.PKG_ERRO.MENSAGEM_PKG", friendly);

  // The accounting posting's inconsistencies: recorded for the error window, then cleared.
  reg.Register("ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA",
               [](data::StoredCall& c) {
                 Exec(c.Database(),
                      "INSERT INTO ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO"
                      " (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO)"
                      " SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO"
                      " FROM ZELTA_FIS.INCONSISTENCIA_PENDENTE");
                 Exec(c.Database(), "DELETE FROM ZELTA_FIS.INCONSISTENCIA_PENDENTE");
                 return rtl::Variant();
               });
  reg.Register("ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA",
               [](data::StoredCall& c) {
                 Exec(c.Database(), "DELETE FROM ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO");
                 return rtl::Variant();
               });

  RegisterFinanceStandIns(db);
  RegisterPrintoutStandIns(db);
  RegisterReturnInvoiceStandIns(db);
  RegisterBillingStandIns(db);
  RegisterManifestStandIns(db);
  RegisterEdocStandIns(db);
  RegisterCartaFreteStandIns(db);
  RegisterNFeStandIns(db);
  RegisterLoadDetailStandIns(db);
  RegisterOrderCreditStandIns(db);
  RegisterLoadFreightStandIns(db);
  RegisterWarehouseReturnStandIns(db);
  RegisterSlipStandIns(db);
  RegisterDistributionStandIns(db);
  RegisterNumberingStandIns(db);
  RegisterBilledInvoiceStandIns(db);
  RegisterBoxTransferStandIns(db);
  RegisterPayableStandIns(db);
  RegisterReceivableStandIns(db);
  RegisterInstructionStandIns(db);
  RegisterPrescriptionStandIns(db);
  RegisterCancellationStandIns(db);
  RegisterPrintedInvoiceStandIns(db);
  RegisterPayableDetailStandIns(db);
  RegisterInboundPayableStandIns(db);
  RegisterFreightBillStandIns(db);
  RegisterOrderStandIns(db);
  RegisterSupplierPayStandIns(db);
  RegisterNFeTextoStandIns(db);
  RegisterMonitoringStandIns(db);
  RegisterDocumentModelStandIns(db);
  RegisterReturnStandIns(db);
  RegisterReceiptStandIns(db);
  RegisterReceiptBankStandIns(db);
  RegisterChequeReceiptStandIns(db);
  RegisterItemPriceStandIns(db);
  RegisterItemStockStandIns(db);
  RegisterMinimumPriceStandIns(db);
  RegisterOrderMoveStandIns(db);
  RegisterCardCheckoutStandIns(db);
  RegisterOrderClosingStandIns(db);
  RegisterInboundNoteStandIns(db);
  RegisterInboundOffsetStandIns(db);
  RegisterInboundMaterialStandIns(db);
  RegisterPurchaseOrderStandIns(db);
  RegisterInboundClosingStandIns(db);
  RegisterInboundItemDistributionStandIns(db);
  RegisterInboundLotStandIns(db);
  RegisterInboundRetentionStandIns(db);
  RegisterInboundItemAssetStandIns(db);
  RegisterXmlImportClosingStandIns(db);
  RegisterProductCompositionStandIns(db);

  InstallAuthenticator(db, db.Params().Values("PASSWORD"));
}

}  // namespace hostdb
