// The order's representative, sales team and the client's region: which representatives the
// clerk may choose depends on the company's filter mode ("E" through the clerk's sales teams,
// "R" through the clerk's sales regions).
#include "frame/routines/Consulta.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "orders/entry/CabecalhoPedido.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using cabecalho::Alterado;
using cabecalho::Define;
using cabecalho::EmEdicao;
using cabecalho::Num;
using cabecalho::Txt;
using cabecalho::Valor;

namespace {

void Foca(TWinControl* c, TWinControl* alternativa = nullptr) {
  if (c && c->CanFocus())
    c->SetFocus();
  else if (alternativa && alternativa->CanFocus())
    alternativa->SetFocus();
}

// The sales team code of the order when one was typed ("0" counts as none).
rtl::Variant EquipeDigitada(data::TDataSet* d) {
  const std::string equipe = rtl::Trim(Txt(d, "CODIGO_EQUIPE_VENDA"));
  if (equipe.empty() || equipe == "0") return {};
  try {
    return rtl::Variant(std::stod(equipe));
  } catch (const std::exception&) {
    return rtl::Variant(-1.0);  // no team has such a code
  }
}

#define REPRESENTANTES                                                              \
  "SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", NVL(E.FANTASIA, R.NOME_FANTASIA)" \
  " \"Nome Fantasia\", E.NOME \"Razão Social\""                                    \
  " FROM ZELTA_FIN.REPRESENTANTE R JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE"
const char* const kRepresentantes = REPRESENTANTES;
const char* const kRepresentantesEquipe = REPRESENTANTES
    " JOIN ZELTA_VEN.EQUIPE_VENDA_MEMBRO M ON M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE"
    " JOIN ZELTA_VEN.EQUIPE_VENDA EV ON EV.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA"
    " JOIN ZELTA_VEN.EQUIPE_VENDA_USUARIO U ON U.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA"
    " WHERE U.USERNAME = TRIM(USER)";
#undef REPRESENTANTES

}  // namespace

bool TF_DigitacaoPedidoDetalhe::PermiteTodasRegioes() {
  rtl::Variant v = ValorConsulta(
      "SELECT NVL(VISUALIZAR_PEDIDOS, 0) FROM ZELTA_RH.FUNCIONARIO WHERE USERNAME = TRIM(USER)");
  return !v.IsNull() && v.AsFloat() != 0;
}

void TF_DigitacaoPedidoDetalhe::b_representanteClick(TObject*) {
  Foca(DBEdit1);
  data::TDataSet* d = MainTable;
  data::TParams p;
  rtl::Variant escolhido;
  if (vFiltro_digitacao_pedido != "R") {
    // A company without a filter mode offers every representative.
    std::string sql = vFiltro_digitacao_pedido == "E"
                          ? std::string(kRepresentantesEquipe)
                          : std::string(kRepresentantes) + " WHERE 1 = 1";
    const rtl::Variant equipe = EquipeDigitada(d);
    if (!equipe.IsNull() && vFiltro_digitacao_pedido == "E") {
      sql += " AND EV.CODIGO_EQUIPE_VENDA = :EQUIPE";
      p.CreateParam(data::ftFloat, "EQUIPE")->SetValue(equipe);
    }
    escolhido = cabecalho::Pesquisa(sql, p, 1, 2, cabecalho::kContendo);
    if (escolhido.IsNull()) return;
    EmEdicao(d);
    Define(d, "CODIGO_ENTIDADE_REPRESENTANTE", escolhido);
    DBEdit1Exit(DBEdit1);
    if (DBEdit4->OnExit) DBEdit4->OnExit(DBEdit4);
    return;
  }
  std::string sql =
      "SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", NVL(E.FANTASIA, R.NOME_FANTASIA)"
      " \"Nome Fantasia\""
      " FROM ZELTA_FIN.REPRESENTANTE R JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE"
      " JOIN ZELTA_FIN.REGIAO_REPRESENTANTE RR ON RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE"
      " WHERE EXISTS (SELECT 1 FROM ZELTA_FIN.REGIAO_USUARIO RU"
      "   WHERE RU.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA";
  if (!PermiteTodasRegioes()) sql += " AND RU.USUARIO = TRIM(USER)";
  sql += ")";
  if (Num(d, "SEQUENCIAL_REGIAO_VENDA") != 0) {
    sql += " AND RR.SEQUENCIAL_REGIAO_VENDA = :REGIAO";
    p.CreateParam(data::ftFloat, "REGIAO")->SetValue(Valor(d, "SEQUENCIAL_REGIAO_VENDA"));
  }
  const bool temCliente = Num(d, "CODIGO_CLIENTE") != 0;
  if (temCliente) {
    sql +=
        " AND EXISTS (SELECT 1 FROM ZELTA_FIN.CLIENTE_REPRESENTANTE CR"
        "   WHERE CR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE AND CR.CODIGO_CLIENTE = "
        ":CLIENTE" VINCULO_VIVO ")";
    p.CreateParam(data::ftFloat, "CLIENTE")->SetValue(Valor(d, "CODIGO_CLIENTE"));
  }
  escolhido = cabecalho::Pesquisa(sql, p, 1, 2, cabecalho::kContendo);
  if (escolhido.IsNull()) return;
  EmEdicao(d);
  Define(d, "CODIGO_ENTIDADE_REPRESENTANTE", escolhido);
  DBEdit1Exit(DBEdit1);
  if (temCliente && DBEdit4->OnExit) DBEdit4->OnExit(DBEdit4);
}

void TF_DigitacaoPedidoDetalhe::DBEdit1Exit(TObject* Sender) {
  // An altered order keeps its agent: the locked field has nothing to check.
  if (Sender == DBEdit1 && !DBEdit1->Enabled()) return;
  data::TDataSet* d = MainTable;
  const double codigo = Num(d, "CODIGO_ENTIDADE_REPRESENTANTE");
  if (codigo != 0 && Alterado(d) && !sair) {
    if (vFiltro_digitacao_pedido == "R") {
      const bool todas = PermiteTodasRegioes();
      const bool temRegiao = Num(d, "SEQUENCIAL_REGIAO_VENDA") != 0;
      std::string sql =
          "SELECT COUNT(*) FROM ZELTA_FIN.REPRESENTANTE R"
          " JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE"
          " JOIN ZELTA_FIN.REGIAO_REPRESENTANTE RR ON RR.CODIGO_REPRESENTANTE = "
          "R.CODIGO_REPRESENTANTE"
          " JOIN ZELTA_FIN.REGIAO_USUARIO RU ON RU.SEQUENCIAL_REGIAO_VENDA = "
          "RR.SEQUENCIAL_REGIAO_VENDA"
          " WHERE E.CODIGO_ENTIDADE = :C";
      if (!todas) sql += " AND RU.USUARIO = TRIM(USER)";
      sql += temRegiao ? " AND RR.SEQUENCIAL_REGIAO_VENDA = :R" : " AND 0 = :R";
      rtl::Variant n = ValorConsulta(sql, {{"C", rtl::Variant(codigo)},
                                           {"R", rtl::Variant(Num(d, "SEQUENCIAL_REGIAO_VENDA"))}});
      if (n.IsNull() || n.AsInteger() == 0) {
        std::string texto;
        if (!temRegiao)
          texto =
              "Este representante não está relacionado com pelo menos uma região de venda ou \r"
              "não há permissões nas regiões de venda para o usuário ! ";
        else if (todas)
          texto =
              "Este representante não está relacionado com a região de venda ou \r"
              "não há permissões na região de venda para o usuário ! ";
        else
          texto =
              "Este representante não está relacionado com pelo a região de venda ou \r"
              "não há permissões nas região de venda para o usuário ! ";
        MessageDlg(texto, mtWarning, {mbOK});
        if (temRegiao) Foca(DBEdit1);
        rtl::Abort();
      }
    } else if (vFiltro_digitacao_pedido == "E") {
      std::string sql = std::string("SELECT COUNT(*) FROM (") + kRepresentantesEquipe;
      const rtl::Variant equipe = EquipeDigitada(d);
      sql += equipe.IsNull() ? " AND 0 = :EQUIPE" : " AND EV.CODIGO_EQUIPE_VENDA = :EQUIPE";
      sql += ") X WHERE X.\"Código\" = :C";
      rtl::Variant n = ValorConsulta(sql, {{"EQUIPE", equipe.IsNull() ? rtl::Variant(0.0) : equipe},
                                           {"C", rtl::Variant(codigo)}});
      if (n.IsNull() || n.AsInteger() == 0) {
        MessageDlg(
            "Este representante não existe ou não está relacionado\r"
            "com a Equipe de Venda informada !",
            mtWarning, {mbOK});
        if (!vRepresentanteDigitando) Foca(DBEdit1);
        rtl::Abort();
      }
    }
  }
  rtl::Variant idEntidade;
  if (codigo != 0)
    idEntidade =
        ValorConsulta("SELECT ID_ENTIDADE FROM ZELTA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :C",
                      {{"C", rtl::Variant(codigo)}});
  if (codigo != 0) {
    EmEdicao(d);
    const rtl::Variant id = idEntidade.IsNull() ? rtl::Variant(-1.0) : idEntidade;
    Define(d, "CODIGO_REPRESENTANTE",
           ValorConsulta(
               "SELECT CODIGO_REPRESENTANTE FROM ZELTA_FIN.REPRESENTANTE WHERE ID_ENTIDADE = :I",
               {{"I", id}}));
    Define(d, "NOME_FANTASIA_REPRESENTANTE",
           ValorConsulta("SELECT NVL(E.FANTASIA, R.NOME_FANTASIA) FROM ZELTA_VEN.ENTIDADE E"
                         " LEFT JOIN ZELTA_FIN.REPRESENTANTE R ON R.ID_ENTIDADE = E.ID_ENTIDADE"
                         " WHERE E.ID_ENTIDADE = :I",
                         {{"I", id}}));
    Define(d, "FORMA_PEDIDO",
           ValorConsulta("SELECT VENDA_PADRAO FROM ZELTA_FIN.REPRESENTANTE WHERE ID_ENTIDADE = :I",
                         {{"I", id}}));
    if (vFiltro_digitacao_pedido == "E" && rtl::Trim(Txt(d, "CODIGO_EQUIPE_VENDA")).empty()) {
      std::string equipe;
      buscaEquipeVendaUsuario(equipe, Num(d, "CODIGO_REPRESENTANTE"));
      if (!equipe.empty()) {
        Define(d, "CODIGO_EQUIPE_VENDA", rtl::Variant(std::stod(equipe)));
        dbEquipeVendaExit(dbEquipeVenda);
      }
    }
  } else if (d && (!Valor(d, "CODIGO_REPRESENTANTE").IsNull() ||
                   !Valor(d, "NOME_FANTASIA_REPRESENTANTE").IsNull() ||
                   !Valor(d, "FORMA_PEDIDO").IsNull())) {
    EmEdicao(d);
    for (const char* c : {"CODIGO_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE", "FORMA_PEDIDO"})
      Define(d, c, {});
  }
  Visualiza_Descontos();
  Agente_OK = !idEntidade.IsNull();
  if (Agente_OK && EntidadeAtiva(idEntidade.AsInteger()) == 0) {
    MessageDlg(
        "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de "
        "Entidades! ",
        mtError, {mbOK});
    rtl::Abort();
  }
}

void TF_DigitacaoPedidoDetalhe::b_EquipeVendaClick(TObject*) {
  Foca(dbEquipeVenda);
  if (cabecalho::Escolhe(
          MainTable, "CODIGO_EQUIPE_VENDA",
          cabecalho::Pesquisa(
              "SELECT EV.CODIGO_EQUIPE_VENDA \"Código\", EV.DESCRICAO \"Descrição\""
              " FROM ZELTA_VEN.EQUIPE_VENDA EV WHERE EXISTS (SELECT 1 FROM "
              "ZELTA_VEN.EQUIPE_VENDA_USUARIO U"
              "   WHERE U.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA AND U.USERNAME = TRIM(USER))"
              " ORDER BY EV.DESCRICAO",
              data::TParams(), 1, 2, cabecalho::kIniciado)))
    dbEquipeVendaExit(dbEquipeVenda);
}

void TF_DigitacaoPedidoDetalhe::dbEquipeVendaExit(TObject*) {
  data::TDataSet* d = MainTable;
  const rtl::Variant equipe = EquipeDigitada(d);
  if (rtl::Trim(Txt(d, "CODIGO_EQUIPE_VENDA")).empty() || !Alterado(d)) return;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT EV.DESCRICAO, EV.ID_EQUIPE_VENDA FROM ZELTA_VEN.EQUIPE_VENDA EV"
      " WHERE EV.CODIGO_EQUIPE_VENDA = :C AND EXISTS (SELECT 1 FROM ZELTA_VEN.EQUIPE_VENDA_USUARIO "
      "U"
      "   WHERE U.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA AND U.USERNAME = TRIM(USER))");
  q.ParamByName("C")->SetValue(equipe.IsNull() ? rtl::Variant(-1.0) : equipe);
  q.Open();
  Define(d, "DESCRICAO_EQUIPE_VENDA", q.IsEmpty() ? rtl::Variant() : q.Fields()[0]->Value());
  Define(d, "ID_EQUIPE_VENDA", q.IsEmpty() ? rtl::Variant() : q.Fields()[1]->Value());
}

void TF_DigitacaoPedidoDetalhe::DBEdit4Enter(TObject*) {
  vcodClienteAntigo = Num(MainTable, "CODIGO_CLIENTE");
}

void TF_DigitacaoPedidoDetalhe::buscaRegiaoRepresentanteCliente() {
  data::TDataSet* d = MainTable;
  if (Num(d, "CODIGO_ENTIDADE_CLIENTE") != 0 && Alterado(d) && !sair) {
    data::TQuery c(&Database1());
    c.SetSQLText(
        "SELECT E.ID_ENTIDADE, C.CODIGO_CLIENTE, C.UF,"
        " ZELTA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(C.CODIGO_CLIENTE, :EMPRESA) NOME_CLIENTE,"
        " NVL(C.EXIGE_INF_PEDIDO_COMPRA_XML, 0) EXIGE_INF_PEDIDO_COMPRA_XML,"
        " (SELECT COUNT(*) FROM ZELTA_VEN.SECAO_COMERCIAL_CLIENTE S"
        "   WHERE S.CODIGO_CLIENTE = C.CODIGO_CLIENTE) TEM_SECAO"
        " FROM ZELTA_VEN.ENTIDADE E LEFT JOIN ZELTA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE"
        " WHERE E.CODIGO_ENTIDADE = :C");
    c.ParamByName("EMPRESA")->SetValue(Valor(d, "CODIGO_EMPRESA"));
    c.ParamByName("C")->SetValue(Valor(d, "CODIGO_ENTIDADE_CLIENTE"));
    c.Open();
    Q_ClienteAfterOpen(c);
    if (!c.IsEmpty()) {
      Define(d, "CODIGO_CLIENTE", c.FieldByName("CODIGO_CLIENTE")->Value());
      Define(d, "NOME_CLIENTE", c.FieldByName("NOME_CLIENTE")->Value());
      Define(d, "NOME_FANTASIA_CLIENTE", c.FieldByName("NOME_CLIENTE")->Value());
      vUf_Cliente = c.FieldByName("UF")->AsString();
    }
  }
  const rtl::Variant regiao = ValorConsulta(
      "SELECT SEQUENCIAL_REGIAO_VENDA FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C",
      {{"C", Valor(d, "CODIGO_CLIENTE")}});
  if (regiao.IsNull()) {
    MessageDlg(
        " Este cliente não tem uma região de venda cadastrada.\r"
        " Cadastre uma região para o cliente ou informe uma região \r"
        " na tela de seleção de pedidos.",
        mtInformation, {mbOK});
    rtl::Abort();
  }
  EmEdicao(d);
  Define(d, "SEQUENCIAL_REGIAO_VENDA", regiao);
  const rtl::Variant nome = ValorConsulta(
      "SELECT DESCRICAO FROM ZELTA_FIN.REGIAO_VENDA WHERE SEQUENCIAL_REGIAO_VENDA = :R",
      {{"R", regiao}});
  Define(d, "REGIAO_VENDA", nome);
  lblRegiaoVenda->SetCaption(nome.IsNull() ? std::string() : "Região: " + nome.AsString());
  data::TQuery r(&Database1());
  r.SetSQLText(
      "SELECT DISTINCT E.CODIGO_ENTIDADE ENTIDADE_REPRESENTANTE FROM "
      "ZELTA_FIN.CLIENTE_REPRESENTANTE CR"
      " JOIN ZELTA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE"
      " JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE"
      " JOIN ZELTA_FIN.REGIAO_REPRESENTANTE RR ON RR.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE"
      " WHERE CR.CODIGO_CLIENTE = :C AND RR.SEQUENCIAL_REGIAO_VENDA = :R" VINCULO_VIVO
      " AND EXISTS (SELECT 1 FROM ZELTA_FIN.REGIAO_USUARIO RU"
      "   WHERE RU.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA)");
  r.ParamByName("C")->SetValue(Valor(d, "CODIGO_CLIENTE"));
  r.ParamByName("R")->SetValue(regiao);
  r.Open();
  int qtde_agente = 0;
  rtl::Variant unico;
  for (; !r.Eof(); r.Next()) {
    ++qtde_agente;
    unico = r.Fields()[0]->Value();
  }
  if (qtde_agente == 0) {
    MessageDlg("Não existe Representante relacionado com este cliente!", mtWarning, {mbOK});
    Foca(DBEdit4, Panel_AgenteCliente);
    rtl::Abort();
  }
  if (qtde_agente == 1 && !rtl::Trim(DBEdit1->Text()).empty()) {
    Define(d, "CODIGO_ENTIDADE_REPRESENTANTE", unico);
    DBEdit1Exit(DBEdit1);
    if (DBEdit4->OnExit) DBEdit4->OnExit(DBEdit4);
  }
}

void TF_DigitacaoPedidoDetalhe::Q_ClienteAfterOpen(data::TDataSet& cliente) {
  data::TDataSet* d = MainTable;
  const bool temSecao = !cliente.IsEmpty() && Num(&cliente, "TEM_SECAO") > 0;
  if (d && d->Editing()) Panel_Secao->SetVisible(temSecao);
  if (d && d->State() == data::dsInsert) {
    DBEdit5->SetEnabled(!temSecao);
    B_TabelaPreco->SetEnabled(!temSecao);
    DBEdit5->SetColor(temSecao ? clMenu : clWindow);
  }
  vExigeInfPedidoCompraXML =
      cliente.IsEmpty() ? 0 : static_cast<int>(Num(&cliente, "EXIGE_INF_PEDIDO_COMPRA_XML"));
}
