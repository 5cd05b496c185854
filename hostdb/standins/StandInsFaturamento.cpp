// Stand-ins of the database routines the billing main window calls (besides those it
// shares with the manifest windows, StandInsRomaneio.cpp):
//   ZELTA.SO_NUMERO(texto)                    the digits of the text
//   ZELTA.SO_CARACTER(texto)                  the text without its digits
//   ZELTA_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO(empresa)
//                                             the billing date: today (SYSDATE's day)
//   ZELTA_MAT.PKG_NOTA_SAIDA.ABRIR_DATA_FATURAMENTO(empresa, data)
//   ZELTA_MAT.PKG_NOTA_SAIDA.FECHAR_DATA_FATURAMENTO(empresa, data)
//                                             open ('A') or close ('F') the company's billing
//                                             day in ZELTA_FIS.CONTROLE_DATA_FATURAMENTO with
//                                             the user and the time; opening a day already open
//                                             or closing one that is not open raises ORA-20001
//   ZELTA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(cliente, empresa)
//                                             the client's trade name when the company's
//                                             TIPO_NOME_CLIENTE is 'F' and it has one, else
//                                             the legal name
//   ZELTA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE(id) the CT-e order's balance
//   ZELTA_PCP.PKG_PALLET.TARA_PALLET_PESAGEM(item) pallet tare weighed with an order item:
//                                             this stand-in keeps no pallet tares (0)
//   ZELTA_VEN.CONCATENA_ROMANEIO(pesagem)     the numbers of the loads on the weighing,
//                                             joined by ", "
//   ZELTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(romaneio [, data])
//                                             bills the load's own approved orders ('A') that
//                                             have something to bill: per order one outbound
//                                             invoice (EmissaoNotas.h: situation 'G', out on the
//                                             date given or on the company's DATA_FATURAMENTO,
//                                             numbered by ProximoNumeroNotaSaida, with
//                                             its NF-e records in typing), one item per order
//                                             item with a quantity to bill, valued as the load's
//                                             closing values it (by weight but for unit items of
//                                             products not sold by the kilo), and the receivable
//                                             titles of the invoice's total by the order's
//                                             payment terms (one due 30 days later without
//                                             them), numbered "<order number>-<n>" until the run
//                                             renumbers them and tied to the order and invoice,
//                                             at the account the company collects the order's
//                                             kind through (ESPECIE_COBRANCA_EMPRESA); of a load
//                                             whose distributions the run invoices
//                                             (GERA_NOTA_ZAVARUDI) only what the agent keeps;
//                                             the orders become billed ('F', with the billing
//                                             date) and the load keeps the billing date; the load's row is locked first,
//                                             so a second caller waits and finds nothing left
//                                             to bill
//   ZELTA_NFE.PKG_NOTA_FISCAL.ATUALIZA_LINHA_DIGITAVEL(romaneio, empresa)
//                                             the typeable lines of the titles of the load's
//                                             invoices of the company, one
//                                             "Linha Digitável: <line>" each, appended to the
//                                             NF-e's INFORMACOES_COMPLEMENTARES; no commit
//   ZELTA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(romaneio, origem)
//                                             the load's MDF-e in typing ('D', model 58,
//                                             the company's next number, series 1, the
//                                             invoices' value and gross weight) when
//                                             the load has invoices and no MDF-e yet
#include <string>
#include <utility>
#include <vector>

#include "hostdb/standins/EmissaoNotas.h"
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "hostdb/standins/StandInsNFe.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/SysUtils.h"

namespace hostdb {

namespace {

std::string Texto(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

// The control row of the company's day, or null.
rtl::Variant SituacaoDia(data::TDatabase& db, const rtl::Variant& empresa, rtl::TDateTime dia) {
  return Scalar(db,
                "SELECT SITUACAO FROM ZELTA_FIS.CONTROLE_DATA_FATURAMENTO"
                " WHERE CODIGO_EMPRESA = :EMPRESA AND DATA_FATURAMENTO = :DIA",
                {{"EMPRESA", empresa}, {"DIA", dia}});
}

void AbreDia(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  rtl::TDateTime dia = rtl::DateOf(c.Arg(1).AsDateTime());
  rtl::Variant situacao = SituacaoDia(db, c.Arg(0), dia);
  if (situacao.AsString() == "A")
    data::RaiseApplicationError(20001,
                                "O faturamento do dia " + rtl::DateToStr(dia) + " já está aberto.");
  if (situacao.IsNull())
    Exec(db,
         "INSERT INTO ZELTA_FIS.CONTROLE_DATA_FATURAMENTO (ID_CONTROLE_DATA_FATURAMENTO,"
         " CODIGO_EMPRESA, DATA_FATURAMENTO, USUARIO_ABERTURA, DATA_ABERTURA, SITUACAO)"
         " VALUES (ZELTA_FIS.SQ_CONTROLE_DATA_FATURAMENTO.NEXTVAL, :EMPRESA, :DIA, USER,"
         " SYSDATE, 'A')",
         {{"EMPRESA", c.Arg(0)}, {"DIA", dia}});
  else
    Exec(db,
         "UPDATE ZELTA_FIS.CONTROLE_DATA_FATURAMENTO SET SITUACAO = 'A', USUARIO_ABERTURA = USER,"
         " DATA_ABERTURA = SYSDATE, USUARIO_FECHAMENTO = NULL, DATA_FECHAMENTO = NULL"
         " WHERE CODIGO_EMPRESA = :EMPRESA AND DATA_FATURAMENTO = :DIA",
         {{"EMPRESA", c.Arg(0)}, {"DIA", dia}});
}

void FechaDia(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  rtl::TDateTime dia = rtl::DateOf(c.Arg(1).AsDateTime());
  if (SituacaoDia(db, c.Arg(0), dia).AsString() != "A")
    data::RaiseApplicationError(
        20001, "O faturamento do dia " + rtl::DateToStr(dia) + " não está aberto.");
  Exec(db,
       "UPDATE ZELTA_FIS.CONTROLE_DATA_FATURAMENTO SET SITUACAO = 'F', USUARIO_FECHAMENTO = USER,"
       " DATA_FECHAMENTO = SYSDATE WHERE CODIGO_EMPRESA = :EMPRESA AND DATA_FATURAMENTO = :DIA",
       {{"EMPRESA", c.Arg(0)}, {"DIA", dia}});
}

// One order of the load as an invoice with its items and titles; of an agent's order whose
// distributions the run invoices to their clients, only what the agent keeps. An order with
// nothing to bill stays as it is.
void FaturaPedido(data::TDatabase& db, const rtl::Variant& pedido, const rtl::Variant& romaneio,
                  rtl::TDateTime data, bool distribui) {
  std::vector<ItemNota> itens = ItensAFaturar(db, pedido);
  if (itens.empty()) return;
  if (distribui) itens = RepartePedido(db, pedido).agente;
  if (!itens.empty()) {
    DadosNota d;
    d.pedido = pedido;
    d.romaneio = romaneio;
    d.data = data;
    EmiteNota(db, d, itens);
  }
  Exec(db,
       "UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'F', DATA_FATURAMENTO = :D"
       " WHERE SEQUENCIAL_PEDIDO = :P",
       {{"P", pedido}, {"D", data}});
}

void FaturaRomaneio(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  rtl::Variant romaneio = c.Arg(0);
  // Two workstations billing the load at once: the second waits here for the first to end and
  // then finds its orders billed.
  if (Scalar(db,
             "SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R"
             " FOR UPDATE",
             {{"R", romaneio}})
          .IsNull())
    return;
  rtl::TDateTime data;
  if (c.Count() > 1 && !c.Arg(1).IsNull()) {
    data = rtl::DateOf(c.Arg(1).AsDateTime());
  } else {
    rtl::Variant dia = Scalar(db,
                              "SELECT ZELTA_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO(R.CODIGO_EMPRESA)"
                              "  FROM ZELTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :R",
                              {{"R", romaneio}});
    data = rtl::DateOf(dia.IsNull() ? db.Now() : dia.AsDateTime());
  }
  std::vector<rtl::Variant> pedidos;
  {
    data::TQuery q(&db);
    q.SetSQLText(
        "SELECT P.SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO P"
        " WHERE P.SEQUENCIAL_ROMANEIO = :R AND P.SITUACAO = 'A'"
        " ORDER BY P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_PEDIDO");
    q.ParamByName("R")->SetValue(romaneio);
    q.Open();
    for (; !q.Eof(); q.Next()) pedidos.push_back(q.Fields()[0]->Value());
  }
  const bool distribui = DistribuicaoAutomatica(db, romaneio);
  for (const rtl::Variant& p : pedidos) FaturaPedido(db, p, romaneio, data, distribui);
  if (!pedidos.empty())
    Exec(db, "UPDATE ZELTA_VEN.ROMANEIO SET DATA_FATURAMENTO = :D WHERE SEQUENCIAL_ROMANEIO = :R",
         {{"D", data}, {"R", romaneio}});
}

void MdfeRomaneio(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  rtl::Variant romaneio = c.Arg(0);
  // Under the load's lock: a second caller at once finds the first one's MDF-e.
  rtl::Variant existente, empresa;
  {
    data::TQuery q(&db);
    q.SetSQLText(
        "SELECT ID_MDFE, CODIGO_EMPRESA FROM ZELTA_VEN.ROMANEIO"
        " WHERE SEQUENCIAL_ROMANEIO = :R FOR UPDATE");
    q.ParamByName("R")->SetValue(romaneio);
    q.Open();
    if (q.IsEmpty()) return;
    existente = q.Fields()[0]->Value();
    empresa = q.Fields()[1]->Value();
  }
  if (!existente.IsNull()) return;
  rtl::Variant notas =
      Scalar(db, "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R",
             {{"R", romaneio}});
  if (notas.AsInteger() == 0) return;
  // The company's row is the lock of its MDF-e numbers: two loads of one company at once
  // never take the same highest + 1.
  Scalar(db, "SELECT CODIGO_EMPRESA FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E FOR UPDATE",
         {{"E", empresa}});
  std::int64_t id = NextVal(db, "ZELTA_FIS.SQ_MDFE");
  Exec(db,
       "INSERT INTO ZELTA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, SITUACAO,"
       " MODELO_CODIGO_DOCUMENTO, DATA_EMISSAO, NUMERO_MDFE, SERIE, FORMA_EMISSAO,"
       " TOTAL_VALOR_MERCADORIA_TRANSP, TOTAL_PESO_BRUTO_CARGA)"
       " SELECT :ID, R.CODIGO_EMPRESA, R.SEQUENCIAL_ROMANEIO, 'D', '58', SYSDATE,"
       "        (SELECT NVL(MAX(M.NUMERO_MDFE), 0) + 1 FROM ZELTA_FIS.MDFE M"
       "          WHERE M.CODIGO_EMPRESA = R.CODIGO_EMPRESA), '1', 1,"
       "        (SELECT SUM(N.VALOR_TOTAL) FROM ZELTA_MAT.NOTA_SAIDA N"
       "          WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO),"
       "        (SELECT SUM(N.PESO_BRUTO) FROM ZELTA_MAT.NOTA_SAIDA N"
       "          WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)"
       "   FROM ZELTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :R",
       {{"ID", id}, {"R", romaneio}});
  Exec(db, "UPDATE ZELTA_VEN.ROMANEIO SET ID_MDFE = :ID WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"ID", id}, {"R", romaneio}});
  CompletaMDFe(db, id);
}

}  // namespace

void CompletaMDFe(data::TDatabase& db, std::int64_t id) {
  Exec(db,
       "UPDATE ZELTA_FIS.MDFE SET"
       " EMITENTE_CNPJ = (SELECT E.CNPJ FROM ZELTA_FIS.EMPRESA E"
       "                   WHERE E.CODIGO_EMPRESA = ZELTA_FIS.MDFE.CODIGO_EMPRESA),"
       " EMITENTE_INSCRICAO_ESTADUAL = (SELECT E.INSCRICAO_ESTADUAL FROM ZELTA_FIS.EMPRESA E"
       "                   WHERE E.CODIGO_EMPRESA = ZELTA_FIS.MDFE.CODIGO_EMPRESA),"
       " EMITENTE_NOME_FANTASIA = (SELECT E.NOME_FANTASIA FROM ZELTA_FIS.EMPRESA E"
       "                   WHERE E.CODIGO_EMPRESA = ZELTA_FIS.MDFE.CODIGO_EMPRESA),"
       " EMITENTE_ENDERECO = (SELECT E.ENDERECO FROM ZELTA_FIS.EMPRESA E"
       "                   WHERE E.CODIGO_EMPRESA = ZELTA_FIS.MDFE.CODIGO_EMPRESA),"
       " EMITENTE_BAIRRO = (SELECT E.BAIRRO FROM ZELTA_FIS.EMPRESA E"
       "                   WHERE E.CODIGO_EMPRESA = ZELTA_FIS.MDFE.CODIGO_EMPRESA),"
       " EMITENTE_MUNICIPIO_NOME = (SELECT E.CIDADE FROM ZELTA_FIS.EMPRESA E"
       "                   WHERE E.CODIGO_EMPRESA = ZELTA_FIS.MDFE.CODIGO_EMPRESA),"
       " EMITENTE_UF = (SELECT E.UF FROM ZELTA_FIS.EMPRESA E"
       "                   WHERE E.CODIGO_EMPRESA = ZELTA_FIS.MDFE.CODIGO_EMPRESA),"
       " EMITENTE_CEP = (SELECT E.CEP FROM ZELTA_FIS.EMPRESA E"
       "                   WHERE E.CODIGO_EMPRESA = ZELTA_FIS.MDFE.CODIGO_EMPRESA),"
       " VEICULO1_PLACA = (SELECT R.PLACA_VEICULO FROM ZELTA_VEN.ROMANEIO R"
       "                    WHERE R.SEQUENCIAL_ROMANEIO = ZELTA_FIS.MDFE.SEQUENCIAL_ROMANEIO),"
       " TOTAL_QUANTIDADE_NFE = (SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA N"
       "                    WHERE N.SEQUENCIAL_ROMANEIO = ZELTA_FIS.MDFE.SEQUENCIAL_ROMANEIO),"
       " USUARIO_CRIACAO = USER, SITUACAO_FECHAMENTO = 'F'"
       " WHERE ID_MDFE = :ID",
       {{"ID", id}});
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT EMITENTE_UF, EMITENTE_CNPJ, SERIE, NUMERO_MDFE, DATA_EMISSAO, FORMA_EMISSAO"
      "  FROM ZELTA_FIS.MDFE WHERE ID_MDFE = :ID");
  q.ParamByName("ID")->SetAsInteger(id);
  q.Open();
  auto zeros = [](std::int64_t n, int largura) {
    std::string t = std::to_string(n);
    return std::string(t.size() < static_cast<size_t>(largura) ? largura - t.size() : 0, '0') + t;
  };
  auto digitos = [](const std::string& t) {
    std::string d;
    for (char ch : t)
      if (ch >= '0' && ch <= '9') d += ch;
    return d;
  };
  const std::string uf = Texto(q.FieldByName("EMITENTE_UF")->Value());
  const std::string cnpj = digitos(Texto(q.FieldByName("EMITENTE_CNPJ")->Value()));
  const std::string serie = digitos(Texto(q.FieldByName("SERIE")->Value()));
  int ano = 0, mes = 0, dia = 0;
  rtl::DecodeDate(q.FieldByName("DATA_EMISSAO")->AsDateTime(), ano, mes, dia);
  const std::string chave43 =
      zeros(CodigoUFIbge(uf), 2) + zeros(ano % 100, 2) + zeros(mes, 2) +
      zeros(cnpj.empty() ? 0 : std::stoll(cnpj), 14) + "58" +
      zeros(serie.empty() ? 0 : std::stoll(serie), 3) +
      zeros(q.FieldByName("NUMERO_MDFE")->AsInteger(), 9) +
      std::to_string(q.FieldByName("FORMA_EMISSAO")->AsInteger()) + zeros(id % 100000000, 8);
  const std::string digito(1, DigitoChaveAcesso(chave43));
  Exec(db,
       "UPDATE ZELTA_FIS.MDFE SET CHAVE_ACESSO = :C, CHAVE_ACESSO_DIGITO = :D,"
       " EMITENTE_UF_CODIGO_IBGE = :U, UF_CARREGAMENTO_INICIAL = EMITENTE_UF,"
       " UF_DESCARREGAMENTO_FINAL = EMITENTE_UF, VEICULO1_UF = EMITENTE_UF"
       " WHERE ID_MDFE = :ID",
       {{"C", chave43 + digito}, {"D", digito}, {"U", CodigoUFIbge(uf)}, {"ID", id}});
}

std::vector<SqlStandIn> BillingSqlStandIns() {
  return {{"ZELTA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE",
           {{"CLIENTE NUMBER", "EMPRESA NUMBER"},
            1,
            "VARCHAR2",
            "SELECT CASE WHEN P.TIPO_NOME_CLIENTE = 'F' AND C.NOME_FANTAZIA IS NOT NULL"
            " THEN C.NOME_FANTAZIA ELSE C.RAZAO_SOCIAL END"
            " FROM ZELTA_FIN.CLIENTE C"
            " LEFT JOIN ZELTA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = :EMPRESA"
            " WHERE C.CODIGO_CLIENTE = :CLIENTE"}}};
}

void RegisterBillingStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA.SO_NUMERO", [](data::StoredCall& c) {
    std::string digitos;
    for (char ch : Texto(c.Arg(0)))
      if (ch >= '0' && ch <= '9') digitos += ch;
    return digitos.empty() ? rtl::Variant() : rtl::Variant(digitos);
  });
  reg.Register("ZELTA.SO_CARACTER", [](data::StoredCall& c) {
    std::string resto;
    for (char ch : Texto(c.Arg(0)))
      if (ch < '0' || ch > '9') resto += ch;
    return resto.empty() ? rtl::Variant() : rtl::Variant(resto);
  });
  reg.Register("ZELTA_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO",
               [](data::StoredCall& c) { return rtl::Variant(rtl::DateOf(c.Database().Now())); });
  reg.Register("ZELTA_MAT.PKG_NOTA_SAIDA.ABRIR_DATA_FATURAMENTO", [](data::StoredCall& c) {
    AbreDia(c);
    return rtl::Variant();
  });
  reg.Register("ZELTA_MAT.PKG_NOTA_SAIDA.FECHAR_DATA_FATURAMENTO", [](data::StoredCall& c) {
    FechaDia(c);
    return rtl::Variant();
  });
  RegisterSqlStandIns(db, BillingSqlStandIns());
  reg.Register("ZELTA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE", [](data::StoredCall& c) {
    rtl::Variant saldo = Scalar(c.Database(),
                                "SELECT NVL(SALDO, 0) FROM ZELTA_FIS.CTE_PEDIDO"
                                " WHERE ID_CTE_PEDIDO = :ID",
                                {{"ID", c.Arg(0)}});
    return saldo.IsNull() ? rtl::Variant(0) : saldo;
  });
  reg.Register("ZELTA_PCP.PKG_PALLET.TARA_PALLET_PESAGEM",
               [](data::StoredCall&) { return rtl::Variant(0); });
  reg.Register("ZELTA_VEN.CONCATENA_ROMANEIO", [](data::StoredCall& c) {
    data::TQuery q(&c.Database());
    q.SetSQLText(
        "SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO WHERE ID_PESAGEM = :PESAGEM"
        " ORDER BY SEQUENCIAL_ROMANEIO");
    q.ParamByName("PESAGEM")->SetValue(c.Arg(0));
    q.Open();
    std::string texto;
    for (; !q.Eof(); q.Next()) {
      if (!texto.empty()) texto += ", ";
      texto += q.Fields()[0]->AsString();
    }
    return texto.empty() ? rtl::Variant() : rtl::Variant(texto);
  });
  reg.Register("ZELTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO", [](data::StoredCall& c) {
    data::EmPasso(c.Database(), [&c] { FaturaRomaneio(c); });
    return rtl::Variant();
  });
  reg.Register("ZELTA_NFE.PKG_NOTA_FISCAL.ATUALIZA_LINHA_DIGITAVEL", [](data::StoredCall& c) {
    data::TDatabase& db = c.Database();
    data::TQuery q(&db);
    q.SetSQLText(
        "SELECT N.ID_NOTA_FISCAL, T.LINHA_DIGITAVEL_BOLETO"
        "  FROM ZELTA_MAT.NOTA_SAIDA N"
        "  JOIN ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT"
        "    ON RT.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"
        "  JOIN ZELTA_FIN.TITULO_RECEBER T"
        "    ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER"
        " WHERE N.SEQUENCIAL_ROMANEIO = :R AND N.CODIGO_EMPRESA = :E"
        "   AND N.ID_NOTA_FISCAL IS NOT NULL AND T.LINHA_DIGITAVEL_BOLETO IS NOT NULL"
        " ORDER BY N.SEQUENCIAL_NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER");
    q.ParamByName("R")->SetValue(c.Arg(0));
    q.ParamByName("E")->SetValue(c.Arg(1));
    q.Open();
    std::vector<std::pair<rtl::Variant, std::string>> linhas;
    for (; !q.Eof(); q.Next())
      linhas.emplace_back(q.Fields()[0]->Value(), q.Fields()[1]->AsString());
    q.Close();
    for (const auto& [nfe, linha] : linhas)
      Exec(db,
           "UPDATE ZELTA_NFE.NOTA_FISCAL SET INFORMACOES_COMPLEMENTARES ="
           " CASE WHEN INFORMACOES_COMPLEMENTARES IS NULL THEN :L"
           " ELSE INFORMACOES_COMPLEMENTARES || ' ' || :L END WHERE ID_NOTA_FISCAL = :N",
           {{"L", "Linha Digitável: " + linha}, {"N", nfe}});
    return rtl::Variant();
  });
  reg.Register("ZELTA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO", [](data::StoredCall& c) {
    data::EmPasso(c.Database(), [&c] { MdfeRomaneio(c); });
    return rtl::Variant();
  });
  // Advance billing against an invoice issued beforehand: the load's orders count as billed and
  // the invoice is tied to the first of them.
  reg.Register("ZELTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO_ANTECIPADO", [](data::StoredCall& c) {
    data::TDatabase& db = c.Database();
    rtl::Variant romaneio = c.Arg(0), nota = c.Arg(1);
    Exec(db,
         "UPDATE ZELTA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO_FATURADO = (SELECT"
         " MIN(SEQUENCIAL_PEDIDO) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R)"
         " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
         {{"R", romaneio}, {"N", nota}});
    Exec(db, "UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_ROMANEIO = :R",
         {{"R", romaneio}});
    return rtl::Variant();
  });
}

}  // namespace hostdb
