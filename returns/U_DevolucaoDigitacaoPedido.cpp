#include "returns/U_DevolucaoDigitacaoPedido.h"

#include "frame/routines/Consulta.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Mensagens.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

TF_DevolucaoDigitacaoPedido* F_DevolucaoDigitacaoPedido = nullptr;

namespace {

bool Editando(const data::TDataSet* ds) {
  return ds && ds->Editing();
}

constexpr const char* kFormatoValor = "#,###,###,##0.00";

[[noreturn]] void Recusa(TTipoMensagem tipo, const std::string& texto) {
  MostraEPara({tipo, "", texto});
}

rtl::Variant Valor(data::TDataSet& d, const char* campo) {
  return d.FieldByName(campo)->Value();
}

bool Vazio(const rtl::Variant& v) {
  return v.IsNull() || rtl::Trim(v.AsString()).empty();
}

bool VazioOuZero(const rtl::Variant& v) {
  return Vazio(v) || rtl::Trim(v.AsString()) == "0";
}

int Inteiro(const rtl::Variant& v) {
  return Vazio(v) ? 0 : static_cast<int>(v.AsFloat());
}

std::string TextoDe(const rtl::Variant& v) {
  return v.IsNull() ? "" : rtl::Trim(v.AsString());
}

bool Existe(const std::string& sql, TValoresConsulta valores) {
  return !ValorConsulta(sql, valores).IsNull();
}

// The shared search dialog over a statement whose values are bound, never written into it.
class TPesquisaLigada : public TF_PesquisaGlobal2 {
  VCL_CLASS(TPesquisaLigada, TF_PesquisaGlobal2)
 public:
  using TF_PesquisaGlobal2::TF_PesquisaGlobal2;
  rtl::Variant Abre(const std::string& sql, const data::TParams& parametros, int resultado,
                    int campo, int operador) {
    MontaQuery(sql, "", &parametros);
    PreencheColunas(campo);
    EscolheOperador(operador);
    return Executa(resultado);
  }
};

rtl::Variant Pesquisa(TComponent* dono, const std::string& sql,
                      std::initializer_list<std::pair<const char*, rtl::Variant>> valores,
                      int resultado, int campo, int operador) {
  data::TParams parametros;
  for (const auto& [nome, v] : valores) {
    data::TParam* p = parametros.CreateParam(v.IsNull() ? data::ftString : data::ftUnknown, nome);
    p->SetValue(v);
  }
  auto* f = Create<TPesquisaLigada>(dono);
  struct Libera {
    TPesquisaLigada* f;
    ~Libera() { f->Free(); }
  } libera{f};
  return f->Abre(sql, parametros, resultado, campo, operador);
}

constexpr int kContendo = 1, kFinalizado = 3;

// The session user's entity as an agent.
constexpr const char* kAgenteUsuario =
    "SELECT E.CODIGO_ENTIDADE, R.CODIGO_REPRESENTANTE, R.TIPO_AGENTE, E.FANTASIA"
    " FROM ZELTA_FIN.REPRESENTANTE R, ZELTA_VEN.ENTIDADE E, ZELTA_RH.FUNCIONARIO F"
    " WHERE E.ID_ENTIDADE = R.ID_ENTIDADE AND F.ID_ENTIDADE = E.ID_ENTIDADE"
    " AND F.USERNAME = :U ORDER BY R.CODIGO_REPRESENTANTE";

// Terms allowed for the client's situation.
constexpr const char* kCondicoesCliente =
    "SELECT CP.DESCRICAO \"Descrição\", CP.CODIGO_CONDICAO_PAGAMENTO \"Código\""
    " FROM ZELTA_VEN.CONDICAO_PAGAMENTO CP, ZELTA_FIN.CONDICAO_SITUACAO CS, ZELTA_FIN.CLIENTE C"
    " WHERE CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO"
    " AND CS.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE"
    " AND C.CODIGO_CLIENTE = :CLIENTE";

}  // namespace

TF_DevolucaoDigitacaoPedido::TF_DevolucaoDigitacaoPedido(TComponent* AOwner,
                                                         TF_DevolucaoMercadoriaAssistente* assistente)
    : TF_DetailGrid2(AOwner), Assistente(assistente) {
  if (!F_DevolucaoDigitacaoPedido) F_DevolucaoDigitacaoPedido = this;
  SetName("F_DevolucaoDigitacaoPedido");
  SetCaption("Digitação Pedido");
  SetPosition(poScreenCenter);
  SetClientWidth(820);
  SetClientHeight(680);
  Q_Cliente = Own<data::TQuery>(this, "Q_Cliente", "TQuery");
  Q_Cliente->SetDatabase(&Database1());
  Q_Cliente->SetSQLText(
      "SELECT C.CODIGO_CLIENTE, C.SEQUENCIAL_SITUACAO_CLIENTE, E.ID_ENTIDADE, E.FANTASIA,"
      " (SELECT COUNT(*) FROM ZELTA_VEN.SECAO_COMERCIAL_CLIENTE S"
      " WHERE S.CODIGO_CLIENTE = C.CODIGO_CLIENTE) TEM_SECAO"
      " FROM ZELTA_FIN.CLIENTE C, ZELTA_VEN.ENTIDADE E"
      " WHERE E.ID_ENTIDADE = C.ID_ENTIDADE AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE");
  Q_Cliente->ParamByName("CODIGO_ENTIDADE")->SetDataType(data::ftFloat);
  Q_Cliente->AfterOpen = [this](data::TDataSet& d) {
    if (!Editando(&Pedido())) return;
    const int secoes = d.IsEmpty() ? 0 : Inteiro(Valor(d, "TEM_SECAO"));
    Panel_Secao->SetVisible(secoes > 0);
    if (Pedido().State() == data::dsInsert) {
      DBEdit5->SetEnabled(secoes <= 0);
      DBEdit5->SetColor(secoes <= 0 ? clWindow : clMenu);
      B_TabelaPreco->SetEnabled(secoes <= 0);
    }
  };
  Q_Credito_Cliente = Own<data::TQuery>(this, "Q_Credito_Cliente", "TQuery");
  Q_Credito_Cliente->SetDatabase(&Database1());
  // The open values are summed here: the server engine cannot sum a stored function's rows.
  Q_Credito_Cliente->SetSQLText(
      "SELECT NVL(C.LIMITE_CREDITO, 0) LIMITE_CREDITO, NVL(C.LIMITE_PEDIDO, 0) LIMITE_PEDIDO,"
      " S.DESCRICAO, NVL(ZELTA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE,"
      " :CODIGO_EMPRESA, :SEQUENCIAL_PEDIDO), 0) PEDIDOS_PENDENTES"
      " FROM ZELTA_FIN.CLIENTE C, ZELTA_FIN.SITUACAO_CLIENTE S"
      " WHERE S.SEQUENCIAL_SITUACAO_CLIENTE(+) = C.SEQUENCIAL_SITUACAO_CLIENTE"
      " AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE");
  for (const char* p : {"CODIGO_CLIENTE", "CODIGO_EMPRESA", "SEQUENCIAL_PEDIDO"})
    Q_Credito_Cliente->ParamByName(p)->SetDataType(data::ftFloat);
  Q_VerificaPermissao = Own<data::TQuery>(this, "Q_VerificaPermissao", "TQuery");
  Q_VerificaPermissao->SetDatabase(&Database1());
  Q_VerificaPermissao->SetSQLText(
      "SELECT NVL(VISUALIZAR_PEDIDOS, 0) VISUALIZAR_PEDIDOS, NVL(HISTORICO_PEDIDO, 0)"
      " HISTORICO_PEDIDO FROM ZELTA_RH.FUNCIONARIO WHERE USERNAME = :USUARIO");
  MontaCabecalho();
  MontaItens();
  FirstTabField = DBEdit2;
}

TF_DevolucaoDigitacaoPedido::~TF_DevolucaoDigitacaoPedido() {
  if (F_DevolucaoDigitacaoPedido == this) F_DevolucaoDigitacaoPedido = nullptr;
}

void TF_DevolucaoDigitacaoPedido::MontaCabecalho() {
  data::TDataSource* ds = Assistente->DS_Pedido;
  auto rotulo = [this](TWinControl* pai, const std::string& texto, int x, int y) {
    return controles::Rotulo(this, pai, texto, x, y);
  };
  auto edit = [&](TWinControl* pai, const char* nome, const char* campo, int x, int y, int w) {
    return controles::Ligado<TDBEdit>(this, pai, nome, ds, campo, x, y, w);
  };
  auto leitura = [&](TWinControl* pai, const char* nome, const char* campo, int x, int y, int w) {
    TDBEdit* e = edit(pai, nome, campo, x, y, w);
    e->SetReadOnly(true);
    e->SetColor(clMenu);
    e->SetTabStop(false);
    return e;
  };
  auto painel = [this](const char* nome, int x, int y, int w, int h) {
    auto* p = new TPanel(this);
    p->SetName(nome);
    p->SetParent(this);
    p->SetBounds(x, y, w, h);
    p->SetBevelOuter(bvNone);
    p->SetCaption("");
    return p;
  };
  const int x0 = 8, top = 44;
  rotulo(this, "Empresa", x0, top);
  DBEdit2 = edit(this, "DBEdit2", "CODIGO_EMPRESA", x0, top + 16, 60);
  SpeedButton1 = controles::Pesquisa(this, this, "SpeedButton1", x0 + 64, top + 16);
  leitura(this, "DBEditRazaoSocial", "RAZAO_SOCIAL", x0 + 92, top + 16, 330);
  rotulo(this, "Pedido", 640, top);
  DBText13 = new TDBText(this);
  DBText13->SetName("DBText13");
  DBText13->SetParent(this);
  DBText13->SetBounds(640, top + 14, 170, 28);
  DBText13->SetDataSource(ds);
  DBText13->SetDataField("NUMERO_PEDIDO");
  TFont grande = DBText13->Font();
  grande.Color = clRed;
  grande.Size = 16;
  grande.Style = fsBold;
  DBText13->SetFont(grande);

  // Region or sales team, by the company's order filter.
  const int y1 = top + 44;
  Panel_Regiao = painel("Panel_Regiao", 0, y1, 440, 40);
  rotulo(Panel_Regiao, "Região de Venda", x0, 0);
  DBEdit7 = edit(Panel_Regiao, "DBEdit7", "SEQUENCIAL_REGIAO_VENDA", x0, 16, 60);
  SpeedButton2 = controles::Pesquisa(this, Panel_Regiao, "SpeedButton2", x0 + 64, 16);
  leitura(Panel_Regiao, "DBEditRegiao", "REGIAO_VENDA", x0 + 92, 16, 330);
  Panel_EquipeVenda = painel("Panel_EquipeVenda", 0, y1, 440, 40);
  rotulo(Panel_EquipeVenda, "Equipe de Venda", x0, 0);
  dbEquipeVenda = edit(Panel_EquipeVenda, "dbEquipeVenda", "CODIGO_EQUIPE_VENDA", x0, 16, 60);
  b_EquipeVenda = controles::Pesquisa(this, Panel_EquipeVenda, "b_EquipeVenda", x0 + 64, 16);
  leitura(Panel_EquipeVenda, "DBEditEquipe", "DESCRICAO_EQUIPE_VENDA", x0 + 92, 16, 330);

  const int y2 = y1 + 44;
  rotulo(this, "Agente", x0, y2);
  DBEdit1 = edit(this, "DBEdit1", "CODIGO_ENTIDADE_REPRESENTANTE", x0, y2 + 16, 60);
  b_representante = controles::Pesquisa(this, this, "b_representante", x0 + 64, y2 + 16);
  leitura(this, "DBEditAgente", "NOME_FANTASIA_REPRESENTANTE", x0 + 92, y2 + 16, 330);
  const int y3 = y2 + 44;
  rotulo(this, "Cliente", x0, y3);
  DBEdit4 = edit(this, "DBEdit4", "CODIGO_ENTIDADE_CLIENTE", x0, y3 + 16, 60);
  b_Cliente = controles::Pesquisa(this, this, "b_Cliente", x0 + 64, y3 + 16);
  leitura(this, "DBEditCliente", "NOME_FANTASIA_CLIENTE", x0 + 92, y3 + 16, 330);
  const int y4 = y3 + 44;
  Panel_Secao = painel("Panel_Secao", 0, y4, 440, 40);
  rotulo(Panel_Secao, "Seção Comercial", x0, 0);
  DBEdit9 = edit(Panel_Secao, "DBEdit9", "ID_SECAO_COMERCIAL", x0, 16, 60);
  b_secao = controles::Pesquisa(this, Panel_Secao, "b_secao", x0 + 64, 16);
  leitura(Panel_Secao, "DBEditSecao", "DESCRICAO_SECAO_COMERCIAL", x0 + 92, 16, 330);

  // Right column: category, table, term, charge kind, delivery date.
  const int x1 = 450;
  struct Linha {
    const char* rotulo;
    TDBEdit** edit;
    const char* nome;
    const char* campo;
    TSpeedButton** botao;
    const char* nomeBotao;
    const char* descricao;
  };
  const Linha linhas[] = {
      {"Categoria", &DBEdit3, "DBEdit3", "SEQUENCIAL_CATEGORIA_PEDIDO", &B_Categoria,
       "B_Categoria", "DESCRICAO_CATEGORIA"},
      {"Tabela de Preço", &DBEdit5, "DBEdit5", "NUMERO_TABELA", &B_TabelaPreco, "B_TabelaPreco",
       "DESCRICAO_TABELA_PRECO"},
      {"Condição de Pagamento", &DBEdit6, "DBEdit6", "CODIGO_CONDICAO_PAGAMENTO",
       &B_CondicaoPagamento, "B_CondicaoPagamento", "DESCRICAO_CONDICAO_PAGAMENTO"},
      {"Espécie de Pagamento", &DBEdit11, "DBEdit11", "ID_ESPECIE_COBRANCA", &B_EspeciePagamento,
       "B_EspeciePagamento", "DESCRICAO_ESPECIE_COBRANCA"},
  };
  int y = y1;
  for (const Linha& l : linhas) {
    rotulo(this, l.rotulo, x1, y);
    *l.edit = edit(this, l.nome, l.campo, x1, y + 16, 60);
    *l.botao = controles::Pesquisa(this, this, l.nomeBotao, x1 + 64, y + 16);
    leitura(this, (std::string(l.nome) + "Descricao").c_str(), l.descricao, x1 + 92, y + 16, 270);
    y += 44;
  }
  CheckBox1 = new TCheckBox(this);
  CheckBox1->SetName("CheckBox1");
  CheckBox1->SetParent(this);
  CheckBox1->SetCaption("Data Entrega");
  CheckBox1->SetBounds(x1, y + 18, 110, 18);
  DBDateEdit1 = controles::Ligado<TDBDateEdit>(this, this, "DBDateEdit1", ds, "DATA_ENTREGA",
                                               x1 + 116, y + 16, 110);

  // Credit panel, beside the order number.
  GroupBox_Credito = new TGroupBox(this);
  GroupBox_Credito->SetName("GroupBox_Credito");
  GroupBox_Credito->SetParent(this);
  GroupBox_Credito->SetCaption("Situação do Cliente ");
  GroupBox_Credito->SetBounds(x0, y4 + 74, 804, 62);
  struct Campo {
    const char* texto;
    TLabel** valor;
    const char* nome;
    int x;
  };
  const Campo campos[] = {{"Limite Crédito", &lbLimiteCredito, "lbLimiteCredito", 8},
                          {"Débito", &lbDebito, "lbDebito", 168},
                          {"Saldo", &lbSaldo, "lbSaldo", 328},
                          {"Situação", &lbSituacao, "lbSituacao", 488},
                          {"Limite p/ Pedido", &lbLimitePedido, "lbLimitePedido", 648}};
  for (const Campo& c : campos) {
    rotulo(GroupBox_Credito, c.texto, c.x, 18);
    *c.valor = controles::Rotulo(this, GroupBox_Credito, c.nome, "", c.x, 36, 150);
  }

  // Pages.
  PageControl1 = new TPageControl(this);
  PageControl1->SetName("PageControl1");
  PageControl1->SetParent(this);
  PageControl1->SetBounds(x0, y4 + 144, 804, 680 - (y4 + 144) - 8);
  auto pagina = [this](const char* nome, const char* texto) {
    auto* t = new TTabSheet(this);
    t->SetName(nome);
    t->SetPageControl(PageControl1);
    t->SetCaption(texto);
    return t;
  };
  TabProdutos = pagina("TabProdutos", "&Produtos");
  TabDescontos = pagina("TabDescontos", "Descontos");
  TabObservacao = pagina("TabObservacao", " Obs. Romaneio ");
  lbDescontoPromocional = rotulo(TabDescontos, "Desconto Promocional", 12, 14);
  DBEditDescontoPromocional =
      edit(TabDescontos, "DBEditDescontoPromocional", "DESCONTO_PROMOCIONAL", 170, 10, 70);
  lbPercentualPromocional = rotulo(TabDescontos, "%", 246, 14);
  lbDescontoFinanceiro = rotulo(TabDescontos, "Desconto Financeiro", 12, 44);
  DBEditDescontoFinanceiro =
      edit(TabDescontos, "DBEditDescontoFinanceiro", "DESCONTO_DUPLICATA", 170, 40, 70);
  lbDescontoEspecial = rotulo(TabDescontos, "Desconto Especial", 12, 74);
  DBEditDescontoEspecial =
      edit(TabDescontos, "DBEditDescontoEspecial", "DESCONTO_ESPECIAL", 170, 70, 70);
  MemoObsRomaneio = new TMemo(this);
  MemoObsRomaneio->SetName("MemoObsRomaneio");
  MemoObsRomaneio->SetParent(TabObservacao);
  MemoObsRomaneio->SetBounds(8, 8, 780, 120);

  using T = TF_DevolucaoDigitacaoPedido;
  auto sai = [this](TWinControl* c, void (T::*m)(TObject*)) {
    c->OnExit = [this, m](TObject* s) { (this->*m)(s); };
  };
  sai(DBEdit2, &T::DBEdit2Exit);
  sai(DBEdit7, &T::DBEdit7Exit);
  sai(dbEquipeVenda, &T::dbEquipeVendaExit);
  sai(DBEdit1, &T::DBEdit1Exit);
  sai(DBEdit4, &T::DBEdit4Exit);
  sai(DBEdit9, &T::DBEdit9Exit);
  sai(DBEdit3, &T::DBEdit3Exit);
  sai(DBEdit5, &T::DBEdit5Exit);
  sai(DBEdit6, &T::DBEdit6Exit);
  sai(DBEdit11, &T::DBEdit11Exit);
  DBEdit11->OnKeyDown = [this](TObject*, std::uint16_t& k, TShiftState) {
    if (k == VK_RETURN && b_adiciona->Enabled() && b_adiciona->Visible()) b_adicionaClick(nullptr);
  };
  CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };

  // Searches: the pick goes into the field and the field's exit runs.
  auto escolhe = [this](TDBEdit* e, void (T::*saida)(TObject*), const rtl::Variant& v) {
    if (v.IsNull()) return;
    if (!Editando(&Pedido())) Pedido().Edit();
    e->Field()->SetValue(v);
    (this->*saida)(e);
  };
  SpeedButton1->OnClick = [this, escolhe](TObject*) {
    DBEdit2->SetFocus();
    escolhe(DBEdit2, &T::DBEdit2Exit,
            Pesquisa(this,
                     "SELECT CODIGO_EMPRESA \"Código Empresa\", '(' || LPAD(CODIGO_EMPRESA, 2, '0')"
                     " || ') ' || RAZAO_SOCIAL \"Razão Social\" FROM ZELTA_FIS.EMPRESA"
                     " WHERE ZELTA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1",
                     {}, 1, 2, kContendo));
  };
  SpeedButton2->OnClick = [this, escolhe](TObject*) {
    DBEdit7->SetFocus();
    const bool todas = Inteiro(Q_VerificaPermissao->FieldByName("VISUALIZAR_PEDIDOS")->Value()) != 0;
    escolhe(DBEdit7, &T::DBEdit7Exit,
            todas ? Pesquisa(this,
                             "SELECT SEQUENCIAL_REGIAO_VENDA \"Código\", DESCRICAO \"Nome\""
                             " FROM ZELTA_FIN.REGIAO_VENDA",
                             {}, 1, 2, kContendo)
                  : Pesquisa(this,
                             "SELECT RV.SEQUENCIAL_REGIAO_VENDA \"Código\", RV.DESCRICAO \"Nome\""
                             " FROM ZELTA_FIN.REGIAO_VENDA RV, ZELTA_FIN.REGIAO_USUARIO RU"
                             " WHERE RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA"
                             " AND RU.USUARIO = :USUARIO",
                             {{"USUARIO", rtl::Variant(UsuarioAtual())}}, 1, 2, kContendo));
  };
  b_EquipeVenda->OnClick = [this, escolhe](TObject*) {
    dbEquipeVenda->SetFocus();
    escolhe(dbEquipeVenda, &T::dbEquipeVendaExit,
            Pesquisa(this,
                     "SELECT EV.CODIGO_EQUIPE_VENDA \"Código\", EV.DESCRICAO \"Descrição\""
                     " FROM ZELTA_VEN.EQUIPE_VENDA EV, ZELTA_VEN.EQUIPE_VENDA_USUARIO U"
                     " WHERE U.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA AND U.USERNAME = :USUARIO"
                     " ORDER BY EV.DESCRICAO",
                     {{"USUARIO", rtl::Variant(UsuarioAtual())}}, 1, 2, kContendo));
  };
  b_representante->OnClick = [this, escolhe](TObject*) {
    DBEdit1->SetFocus();
    rtl::Variant v;
    if (vFiltro_digitacao_pedido != "R") {
      const rtl::Variant equipe = Valor(Pedido(), "CODIGO_EQUIPE_VENDA");
      v = Pesquisa(this,
                   "SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", R.NOME_FANTASIA \"Nome Fantasia\""
                   " FROM ZELTA_VEN.ENTIDADE E, ZELTA_FIN.REPRESENTANTE R,"
                   " ZELTA_VEN.EQUIPE_VENDA_MEMBRO M, ZELTA_VEN.EQUIPE_VENDA EV,"
                   " ZELTA_VEN.EQUIPE_VENDA_USUARIO U WHERE R.ID_ENTIDADE = E.ID_ENTIDADE"
                   " AND M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE"
                   " AND EV.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA"
                   " AND U.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA AND U.USERNAME = :USUARIO"
                   " AND (:EQUIPE = 0 OR EV.CODIGO_EQUIPE_VENDA = :EQUIPE)",
                   {{"USUARIO", rtl::Variant(UsuarioAtual())},
                    {"EQUIPE", rtl::Variant(VazioOuZero(equipe) ? 0.0 : equipe.AsFloat())}},
                   1, 2, kContendo);
    } else {
      const bool todas =
          Inteiro(Q_VerificaPermissao->FieldByName("VISUALIZAR_PEDIDOS")->Value()) != 0;
      v = Pesquisa(this,
                   "SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", R.NOME_FANTASIA \"Nome Fantasia\""
                   " FROM ZELTA_VEN.ENTIDADE E, ZELTA_FIN.REPRESENTANTE R,"
                   " ZELTA_FIN.REGIAO_REPRESENTANTE RR, ZELTA_FIN.REGIAO_USUARIO RU"
                   " WHERE R.ID_ENTIDADE = E.ID_ENTIDADE"
                   " AND RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE"
                   " AND RR.SEQUENCIAL_REGIAO_VENDA = :REGIAO"
                   " AND RU.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA"
                   " AND (:TODAS = 1 OR RU.USUARIO = :USUARIO)",
                   {{"REGIAO", Valor(Pedido(), "SEQUENCIAL_REGIAO_VENDA")},
                    {"TODAS", rtl::Variant(todas ? 1LL : 0LL)},
                    {"USUARIO", rtl::Variant(UsuarioAtual())}},
                   1, 2, kContendo);
    }
    escolhe(DBEdit1, &T::DBEdit1Exit, v);
  };
  b_Cliente->OnClick = [this, escolhe](TObject*) {
    DBEdit4->SetFocus();
    const rtl::Variant agente = Valor(Pedido(), "CODIGO_REPRESENTANTE");
    const std::string colunas =
        "SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", C.NOME_FANTAZIA \"Fantasia\","
        " C.RAZAO_SOCIAL \"Razão Social\", C.CGC \"CNPJ\""
        " FROM ZELTA_FIN.CLIENTE C, ZELTA_VEN.ENTIDADE E, ZELTA_FIN.CLIENTE_REPRESENTANTE CR"
        " WHERE E.ID_ENTIDADE = C.ID_ENTIDADE AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE";
    rtl::Variant v;
    if (vFiltro_digitacao_pedido != "R")
      v = Pesquisa(this, colunas + " AND (:AGENTE = 0 OR CR.CODIGO_REPRESENTANTE = :AGENTE)"
                                   " ORDER BY 2",
                   {{"AGENTE", rtl::Variant(Vazio(agente) ? 0.0 : static_cast<double>(static_cast<long long>(agente.AsFloat())))}},
                   1, 2, kContendo);
    else
      v = Pesquisa(this, colunas + " AND CR.CODIGO_REPRESENTANTE = :AGENTE"
                                   " AND C.SEQUENCIAL_REGIAO_VENDA = :REGIAO ORDER BY 2",
                   {{"AGENTE", agente}, {"REGIAO", Valor(Pedido(), "SEQUENCIAL_REGIAO_VENDA")}}, 1,
                   2, kContendo);
    escolhe(DBEdit4, &T::DBEdit4Exit, v);
  };
  B_Categoria->OnClick = [this, escolhe](TObject*) {
    DBEdit3->SetFocus();
    if (vFiltroCategoriaVenda < 0 || vFiltroCategoriaVenda > 3) return;
    const std::string permitida =
        " AND (NVL(CP.PERMISSAO_EMPRESA, 0) = 0 OR EXISTS (SELECT 1 FROM"
        " ZELTA_VEN.CATEGORIA_PEDIDO_EMPRESA CE WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO ="
        " CP.SEQUENCIAL_CATEGORIA_PEDIDO AND CE.CODIGO_EMPRESA = :EMPRESA))";
    const std::string doAgente =
        "SELECT CP.SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", CP.DESCRICAO \"Descrição\","
        " NVL(CP.CATEGORIA_DEFAULT, 0) \"Default\", 'R' TIPO FROM ZELTA_VEN.CATEGORIA_PEDIDO CP,"
        " ZELTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE X"
        " WHERE X.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO"
        " AND X.CODIGO_REPRESENTANTE = :AGENTE" +
        permitida;
    const std::string doCliente =
        "SELECT CP.SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", CP.DESCRICAO \"Descrição\","
        " NVL(CP.CATEGORIA_DEFAULT, 0) \"Default\", 'C' TIPO FROM ZELTA_VEN.CATEGORIA_PEDIDO CP,"
        " ZELTA_VEN.CATEGORIA_PEDIDO_CLIENTE X"
        " WHERE X.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO"
        " AND X.CODIGO_CLIENTE = :CLIENTE" +
        permitida;
    const char* ordens[] = {" ORDER BY 3 DESC", " ORDER BY 3 DESC",
                            " ORDER BY 4 DESC, 3 DESC, 1 DESC", " ORDER BY 4, 3, 1 DESC"};
    const std::string sql = (vFiltroCategoriaVenda == 0   ? doAgente
                             : vFiltroCategoriaVenda == 1 ? doCliente
                                                          : doAgente + " UNION " + doCliente) +
                            ordens[vFiltroCategoriaVenda];
    escolhe(DBEdit3, &T::DBEdit3Exit,
            Pesquisa(this, sql,
                     {{"AGENTE", Valor(Pedido(), "CODIGO_REPRESENTANTE")},
                      {"CLIENTE", Valor(Pedido(), "CODIGO_CLIENTE")},
                      {"EMPRESA", Valor(Pedido(), "CODIGO_EMPRESA")}},
                     1, 1, kFinalizado));
  };
  B_TabelaPreco->OnClick = [this, escolhe](TObject*) {
    DBEdit5->SetFocus();
    escolhe(DBEdit5, &T::DBEdit5Exit,
            Pesquisa(this,
                     "SELECT T.DESCRICAO \"Descrição\", T.NUMERO_TABELA \"Número\""
                     " FROM ZELTA_VEN.TABELA_PRECO T, ZELTA_VEN.TABELA_PRECO_REPRESENTANTE TR"
                     " WHERE TR.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO"
                     " AND TR.CODIGO_REPRESENTANTE = :AGENTE AND NVL(T.CANCELADO, 0) <> 1"
                     " AND (:DESCENTRALIZADA <> 1 OR T.CODIGO_EMPRESA = :EMPRESA)",
                     {{"AGENTE", Valor(Pedido(), "CODIGO_REPRESENTANTE")},
                      {"DESCENTRALIZADA",
                       rtl::Variant(static_cast<long long>(tabela_preco_descentralizada))},
                      {"EMPRESA", Valor(Pedido(), "CODIGO_EMPRESA")}},
                     2, 1, kContendo));
  };
  B_CondicaoPagamento->OnClick = [this, escolhe](TObject*) {
    DBEdit6->SetFocus();
    escolhe(DBEdit6, &T::DBEdit6Exit,
            Pesquisa(this, kCondicoesCliente, {{"CLIENTE", Valor(Pedido(), "CODIGO_CLIENTE")}}, 2,
                     1, kContendo));
  };
  B_EspeciePagamento->OnClick = [this, escolhe](TObject*) {
    DBEdit11->SetFocus();
    const std::string tipo =
        " DECODE(EC.TIPO, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré', 'AV',"
        " 'À Vista', EC.TIPO) \"Tipo\"";
    escolhe(DBEdit11, &T::DBEdit11Exit,
            especie_pagamento_cliente == 1
                ? Pesquisa(this,
                           "SELECT EC.DESCRICAO \"Descrição\", EC.ID_ESPECIE_COBRANCA \"Código\"," +
                               tipo +
                               " FROM ZELTA_FIN.ESPECIE_COBRANCA EC,"
                               " ZELTA_FIN.ESPECIE_COBRANCA_CLIENTE X"
                               " WHERE X.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA"
                               " AND X.CODIGO_CLIENTE = :CLIENTE",
                           {{"CLIENTE", Valor(Pedido(), "CODIGO_CLIENTE")}}, 2, 1, kContendo)
                : Pesquisa(this,
                           "SELECT EC.DESCRICAO \"Descrição\", EC.ID_ESPECIE_COBRANCA \"Código\"," +
                               tipo +
                               " FROM ZELTA_FIN.ESPECIE_COBRANCA EC,"
                               " ZELTA_FIN.ESPECIE_COBRANCA_REPRES X"
                               " WHERE X.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA"
                               " AND X.CODIGO_REPRESENTANTE = :AGENTE",
                           {{"AGENTE", Valor(Pedido(), "CODIGO_REPRESENTANTE")}}, 2, 1,
                           kContendo));
  };
  b_secao->OnClick = [this, escolhe](TObject*) {
    DBEdit9->SetFocus();
    escolhe(DBEdit9, &T::DBEdit9Exit,
            Pesquisa(this,
                     "SELECT S.DESCRICAO \"Descrição\", S.ID_SECAO_COMERCIAL \"Código\""
                     " FROM ZELTA_VEN.SECAO_COMERCIAL S, ZELTA_VEN.SECAO_COMERCIAL_CLIENTE SC"
                     " WHERE SC.ID_SECAO_COMERCIAL = S.ID_SECAO_COMERCIAL"
                     " AND SC.CODIGO_CLIENTE = :CLIENTE",
                     {{"CLIENTE", Valor(Pedido(), "CODIGO_CLIENTE")}}, 2, 1, kFinalizado));
  };
}

bool TF_DevolucaoDigitacaoPedido::Alterado() const {
  return !somenteLeitura && RegistroAlterado(&Pedido());
}

// ------------------------------------------------------------ show

void TF_DevolucaoDigitacaoPedido::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  ContextoDevolucao* contexto = Assistente->Contexto;
  const rtl::Variant empresaRetorno(contexto ? contexto->Empresa() : 0.0);
  vFiltroCategoriaVenda = Inteiro(
      BuscaValor("ZELTA_VEN.PARAMETROS", "FILTRO_CATEGORIA_PEDIDO", "CODIGO_EMPRESA", empresaRetorno));
  vFiltro_digitacao_pedido = TextoDe(
      BuscaValor("ZELTA_VEN.PARAMETROS", "FILTRO_DIGITACAO_PEDIDO", "CODIGO_EMPRESA", empresaRetorno));
  Panel_EquipeVenda->SetVisible(vFiltro_digitacao_pedido == "E");
  Panel_Regiao->SetVisible(vFiltro_digitacao_pedido != "E");
  const std::string empresaDigitada = rtl::Trim(DBEdit2->Text());
  tabela_preco_descentralizada =
      Inteiro(BuscaValor("ZELTA_VEN.PARAMETROS", "TABELA_PRECO_DESCENTRALIZADA", "CODIGO_EMPRESA",
                         rtl::Variant(empresaDigitada.empty() ? 0.0 : rtl::StrToFloatDef(empresaDigitada, 0))));
  LimiteItensPedido = Inteiro(LeConfiguracao("LIMITE_ITENS_PEDIDO"));
  MainTable = &Pedido();
  data::TQuery& p = Pedido();
  if (p.State() == data::dsEdit) {
    CheckBox1->SetChecked(!p.FieldByName("DATA_ENTREGA")->IsNull());
    Visualiza_Descontos();
  } else {
    TabDescontos->SetTabVisible(false);
  }
  DBDateEdit1->SetEnabled(CheckBox1->Checked());
  if (!CheckBox1->Checked()) {
    if (Editando(&p) && !p.FieldByName("DATA_ENTREGA")->IsNull())
      p.FieldByName("DATA_ENTREGA")->Clear();
    DBDateEdit1->SetColor(clMenu);
  }
  Panel_Secao->SetVisible(false);
  Q_Cliente->Close();
  Q_Cliente->ParamByName("CODIGO_ENTIDADE")->SetValue(Valor(p, "CODIGO_ENTIDADE_CLIENTE"));
  Q_Cliente->Open();
  AbreCredito();
  AbreItens();
  Q_VerificaPermissao->Close();
  Q_VerificaPermissao->ParamByName("USUARIO")->SetAsString(UsuarioAtual());
  Q_VerificaPermissao->Open();
  const int visualizar = Inteiro(Q_VerificaPermissao->FieldByName("VISUALIZAR_PEDIDOS")->Value());
  Assistente->Digitacao.visualizarPedidos = visualizar;
  Assistente->Digitacao.vFiltro_digitacao_pedido = vFiltro_digitacao_pedido;
  Assistente->Digitacao.FocaEquipeVenda = [this] { dbEquipeVenda->SetFocus(); };
  const bool temItens = !Q_Item_Pedido->IsEmpty();
  bool tabela = !temItens;
  if (p.FindField("TABELA_CLIENTE")) tabela = Vazio(Valor(p, "TABELA_CLIENTE"));
  DBEdit5->SetEnabled(tabela);
  DBEdit5->SetColor(tabela ? clWindow : clMenu);
  B_TabelaPreco->SetEnabled(tabela);
  const bool condicao = p.State() == data::dsInsert || visualizar == 1;
  DBEdit6->SetEnabled(condicao);
  DBEdit6->SetColor(condicao ? clWindow : clMenu);
  B_CondicaoPagamento->SetEnabled(condicao);
  PageControl1->SetActivePage(TabProdutos);
  const bool historico =
      Inteiro(Q_VerificaPermissao->FieldByName("HISTORICO_PEDIDO")->Value()) == 1;
  b_devolucao->SetVisible(historico);
  b_devolucao->SetEnabled(historico);
  const bool criterio = Inteiro(BuscaValor("ZELTA_VEN.PARAMETROS", "HABILITA_CRITERIO_FATURAMENTO",
                                           "CODIGO_EMPRESA", Valor(p, "CODIGO_EMPRESA"))) == 1;
  for (int i = 7; i < DBGrid1->ColumnCount(); ++i) DBGrid1->Columns(i)->Visible = criterio;
  DBGrid1->ColumnsChanged();

  // The session user as agent.
  data::TQuery agente(&Database1());
  agente.SetSQLText(kAgenteUsuario);
  agente.ParamByName("U")->SetAsString(UsuarioAtual());
  agente.Open();
  vRepresentanteDigitando = !agente.IsEmpty();
  vCodigoRepresentanteConectado = vRepresentanteDigitando ? agente.Fields()[0]->AsFloat() : 0;
  vTipoRepresentante = vRepresentanteDigitando ? TextoDe(agente.Fields()[2]->Value()) : "";
  const bool novo = p.State() == data::dsInsert;
  if (vRepresentanteDigitando && vFiltro_digitacao_pedido == "E") {
    if (novo) {
      p.FieldByName("CODIGO_ENTIDADE_REPRESENTANTE")->SetValue(agente.Fields()[0]->Value());
      p.FieldByName("CODIGO_REPRESENTANTE")->SetValue(agente.Fields()[1]->Value());
      p.FieldByName("NOME_FANTASIA_REPRESENTANTE")->SetValue(agente.Fields()[3]->Value());
    }
    const bool livre = vTipoRepresentante == "S" || vTipoRepresentante == "G";
    DBEdit1->SetReadOnly(!livre);
    DBEdit1->SetColor(livre ? clWindow : clMenu);
    b_representante->SetEnabled(livre);
  } else if (!vRepresentanteDigitando) {
    if (novo)
      for (const char* c :
           {"CODIGO_ENTIDADE_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE", "CODIGO_REPRESENTANTE"})
        p.FieldByName(c)->Clear();
    DBEdit1->SetReadOnly(false);
    DBEdit1->SetColor(clWindow);
    b_representante->SetEnabled(true);
  }
  if (somenteLeitura) {
    HabilitaControles(this, false);
    B_Sair->SetEnabled(true);
  }
  DBEdit2->SetFocus();
}

void TF_DevolucaoDigitacaoPedido::AbreCredito() {
  data::TQuery& p = Pedido();
  Q_Credito_Cliente->Close();
  Q_Credito_Cliente->ParamByName("CODIGO_CLIENTE")->SetValue(Valor(p, "CODIGO_CLIENTE"));
  Q_Credito_Cliente->ParamByName("SEQUENCIAL_PEDIDO")->SetValue(Valor(p, "SEQUENCIAL_PEDIDO"));
  Q_Credito_Cliente->ParamByName("CODIGO_EMPRESA")->SetValue(Valor(p, "CODIGO_EMPRESA"));
  Q_Credito_Cliente->Open();
  const bool vazio = Q_Credito_Cliente->IsEmpty();
  auto soma = [&](const std::string& sql) {
    data::TQuery q(&Database1());
    q.SetSQLText(sql);
    q.ParamByName("C")->SetValue(Valor(p, "CODIGO_CLIENTE"));
    q.Open();
    double total = 0;
    for (; !q.Eof(); q.Next())
      if (!q.Fields()[0]->IsNull()) total += q.Fields()[0]->AsFloat();
    return total;
  };
  const double debito =
      vazio ? 0
            : soma("SELECT ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(SEQUENCIAL_TITULO_RECEBER)"
                   " FROM ZELTA_FIN.TITULO_RECEBER WHERE CODIGO_CLIENTE = :C") +
                  soma("SELECT ZELTA_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO(SEQUENCIAL_CHEQUE_PRE,"
                       " TRUNC(SYSDATE)) FROM ZELTA_FIN.CHEQUE_PRE WHERE CODIGO_CLIENTE = :C");
  auto numero = [&](const char* c) {
    return vazio ? 0.0 : Q_Credito_Cliente->FieldByName(c)->AsFloat();
  };
  auto valor = [](double v) { return rtl::FormatFloat(kFormatoValor, v); };
  lbLimiteCredito->SetCaption(vazio ? "" : valor(numero("LIMITE_CREDITO")));
  lbDebito->SetCaption(vazio ? "" : valor(debito));
  lbSaldo->SetCaption(vazio ? ""
                            : valor(numero("LIMITE_CREDITO") - debito -
                                    numero("PEDIDOS_PENDENTES")));
  lbSituacao->SetCaption(vazio ? "" : TextoDe(Q_Credito_Cliente->FieldByName("DESCRICAO")->Value()));
  lbLimitePedido->SetCaption(vazio ? "" : valor(numero("LIMITE_PEDIDO")));
}

void TF_DevolucaoDigitacaoPedido::Visualiza_Descontos() {
  data::TQuery& p = Pedido();
  auto flag = [](const rtl::Variant& v) { return Inteiro(v) == 1; };
  const rtl::Variant agente = Valor(p, "CODIGO_REPRESENTANTE");
  const bool promocional = flag(BuscaValor("ZELTA_FIN.REPRESENTANTE", "DESCONTO_PROMOCIONAL",
                                           "CODIGO_REPRESENTANTE", agente));
  const bool concedido = flag(BuscaValor("ZELTA_FIN.REPRESENTANTE", "DESCONTO_CONCEDIDO",
                                         "CODIGO_REPRESENTANTE", agente));
  const bool especialAgente = flag(BuscaValor("ZELTA_FIN.REPRESENTANTE", "DESCONTO_ESPECIAL",
                                              "CODIGO_REPRESENTANTE", agente));
  const bool especialCliente = flag(BuscaValor("ZELTA_FIN.CLIENTE", "PERMITIR_DESCONTO_ESPECIAL",
                                               "CODIGO_CLIENTE", Valor(p, "CODIGO_CLIENTE")));
  const bool especial = especialAgente && especialCliente;
  if (!promocional && !concedido && !especial) {
    TabDescontos->SetTabVisible(false);
    return;
  }
  TabDescontos->SetTabVisible(true);
  auto zera = [&](const char* campo) {
    if (!Editando(&p)) return;
    data::TField* f = p.FieldByName(campo);
    if (f->IsNull() || f->AsFloat() != 0) f->SetAsFloat(0);
  };
  for (TControl* c : std::initializer_list<TControl*>{lbDescontoPromocional,
                                                      DBEditDescontoPromocional,
                                                      lbPercentualPromocional})
    c->SetVisible(promocional);
  if (!promocional) zera("DESCONTO_PROMOCIONAL");
  lbDescontoFinanceiro->SetVisible(concedido);
  DBEditDescontoFinanceiro->SetVisible(concedido);
  if (!concedido) zera("DESCONTO_DUPLICATA");
  lbDescontoEspecial->SetVisible(especial);
  DBEditDescontoEspecial->SetVisible(especial);
  if (!especial) zera("DESCONTO_ESPECIAL");
}

void TF_DevolucaoDigitacaoPedido::CheckBox1Click(TObject*) {
  data::TQuery& p = Pedido();
  if (CheckBox1->Checked()) {
    DBDateEdit1->SetEnabled(true);
    DBDateEdit1->SetColor(clWindow);
    DBDateEdit1->SetFocus();
    return;
  }
  if (Editando(&p)) p.FieldByName("DATA_ENTREGA")->Clear();
  DBDateEdit1->SetEnabled(false);
  DBDateEdit1->SetColor(clMenu);
  if (p.State() == data::dsInsert)
    DBEdit1->SetFocus();
  else
    DBEdit3->SetFocus();
}

// ------------------------------------------------------------ exit steps

void TF_DevolucaoDigitacaoPedido::DBEdit2Exit(TObject*) {
  data::TQuery& p = Pedido();
  if (!Editando(&p)) return;
  p.FieldByName("RAZAO_SOCIAL")
      ->SetAsString(TextoDe(BuscaValor("ZELTA_FIS.EMPRESA", "Razao_Social", "CODIGO_EMPRESA",
                                     Valor(p, "CODIGO_EMPRESA"))));
}

void TF_DevolucaoDigitacaoPedido::DBEdit7Exit(TObject*) {
  data::TQuery& p = Pedido();
  if (!Editando(&p)) return;
  const rtl::Variant regiao = Valor(p, "SEQUENCIAL_REGIAO_VENDA");
  data::TField* nome = p.FieldByName("REGIAO_VENDA");
  if (Inteiro(Q_VerificaPermissao->Active() && !Q_VerificaPermissao->IsEmpty()
                  ? Q_VerificaPermissao->FieldByName("VISUALIZAR_PEDIDOS")->Value()
                  : rtl::Variant()) != 0) {
    nome->SetAsString(TextoDe(BuscaValor("ZELTA_FIN.REGIAO_VENDA", "DESCRICAO",
                                       "SEQUENCIAL_REGIAO_VENDA", regiao)));
    return;
  }
  if (VazioOuZero(regiao)) {
    nome->SetAsString("");
    return;
  }
  const rtl::Variant achada = ValorConsulta(
      "SELECT RV.DESCRICAO FROM ZELTA_FIN.REGIAO_VENDA RV, ZELTA_FIN.REGIAO_USUARIO RU"
      " WHERE RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA"
      " AND RV.SEQUENCIAL_REGIAO_VENDA = :R AND RU.USUARIO = :U",
      {{"R", regiao}, {"U", rtl::Variant(UsuarioAtual())}});
  nome->SetAsString(TextoDe(achada));
  if (achada.IsNull()) DBEdit7->SetFocus();
}

void TF_DevolucaoDigitacaoPedido::dbEquipeVendaExit(TObject*) {
  data::TQuery& p = Pedido();
  const rtl::Variant codigo = Valor(p, "CODIGO_EQUIPE_VENDA");
  if (Vazio(codigo) || !Alterado()) return;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT EV.DESCRICAO, EV.ID_EQUIPE_VENDA FROM ZELTA_VEN.EQUIPE_VENDA EV,"
      " ZELTA_VEN.EQUIPE_VENDA_USUARIO U WHERE U.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA"
      " AND TO_CHAR(EV.CODIGO_EQUIPE_VENDA) = :C AND U.USERNAME = :U");
  q.ParamByName("C")->SetAsString(TextoDe(codigo));
  q.ParamByName("U")->SetAsString(UsuarioAtual());
  q.Open();
  p.FieldByName("DESCRICAO_EQUIPE_VENDA")->SetValue(q.IsEmpty() ? rtl::Variant() : q.Fields()[0]->Value());
  p.FieldByName("ID_EQUIPE_VENDA")->SetValue(q.IsEmpty() ? rtl::Variant() : q.Fields()[1]->Value());
}

void TF_DevolucaoDigitacaoPedido::DBEdit1Exit(TObject*) {
  data::TQuery& p = Pedido();
  const rtl::Variant entidade = Valor(p, "CODIGO_ENTIDADE_REPRESENTANTE");
  if (VazioOuZero(entidade) || !Alterado()) return;
  if (vFiltro_digitacao_pedido == "E") {
    const rtl::Variant equipe = Valor(p, "CODIGO_EQUIPE_VENDA");
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT R.CODIGO_REPRESENTANTE, R.NOME_FANTASIA FROM ZELTA_VEN.ENTIDADE E,"
        " ZELTA_FIN.REPRESENTANTE R, ZELTA_VEN.EQUIPE_VENDA_MEMBRO M, ZELTA_VEN.EQUIPE_VENDA EV,"
        " ZELTA_VEN.EQUIPE_VENDA_USUARIO U WHERE R.ID_ENTIDADE = E.ID_ENTIDADE"
        " AND M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE"
        " AND EV.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA AND U.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA"
        " AND E.CODIGO_ENTIDADE = :E AND U.USERNAME = :U"
        " AND (:EQ = 0 OR EV.CODIGO_EQUIPE_VENDA = :EQ)");
    q.ParamByName("E")->SetValue(entidade);
    q.ParamByName("U")->SetAsString(UsuarioAtual());
    q.ParamByName("EQ")->SetAsFloat(VazioOuZero(equipe) ? 0 : equipe.AsFloat());
    q.Open();
    if (q.IsEmpty()) {
      MostraMensagemEmDialogo({tmAviso, "",
                               "Este representante não existe ou não está relacionado\ncom a "
                               "Equipe de Venda informada !"});
      if (!vRepresentanteDigitando) DBEdit1->SetFocus();
      rtl::Abort();
    }
    p.FieldByName("CODIGO_REPRESENTANTE")->SetValue(q.Fields()[0]->Value());
    p.FieldByName("NOME_FANTASIA_REPRESENTANTE")->SetValue(q.Fields()[1]->Value());
  } else if (vFiltro_digitacao_pedido == "R") {
    const rtl::Variant id =
        BuscaValor("ZELTA_VEN.ENTIDADE", "ID_ENTIDADE", "CODIGO_ENTIDADE", entidade);
    p.FieldByName("CODIGO_REPRESENTANTE")
        ->SetValue(BuscaValor("ZELTA_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE", "ID_ENTIDADE", id));
    p.FieldByName("NOME_FANTASIA_REPRESENTANTE")
        ->SetAsString(TextoDe(BuscaValor("ZELTA_VEN.ENTIDADE", "FANTASIA", "ID_ENTIDADE", id)));
  }
  p.FieldByName("FORMA_PEDIDO")
      ->SetAsString(TextoDe(BuscaValor("ZELTA_FIN.REPRESENTANTE", "VENDA_PADRAO",
                                     "CODIGO_REPRESENTANTE", Valor(p, "CODIGO_REPRESENTANTE"))));
  Visualiza_Descontos();
}

void TF_DevolucaoDigitacaoPedido::DBEdit4Exit(TObject*) {
  data::TQuery& p = Pedido();
  const rtl::Variant entidade = Valor(p, "CODIGO_ENTIDADE_CLIENTE");
  if (Vazio(entidade) || !Alterado()) return;
  Q_Cliente->Close();
  Q_Cliente->ParamByName("CODIGO_ENTIDADE")->SetValue(entidade);
  Q_Cliente->Open();
  const rtl::Variant cliente =
      Q_Cliente->IsEmpty() ? rtl::Variant() : Q_Cliente->FieldByName("CODIGO_CLIENTE")->Value();
  // The client's own orders of today; the record's check on save leaves this order out.
  if (Existe("SELECT 1 FROM ZELTA_VEN.PEDIDO WHERE CODIGO_CLIENTE = :C"
             " AND TRUNC(DATA_EMISSAO) = TRUNC(:HOJE) AND SEQUENCIAL_PEDIDO <> :P",
             {{"C", cliente}, {"HOJE", rtl::Variant(DataServidor())},
              {"P", Valor(p, "SEQUENCIAL_PEDIDO")}}) &&
      MessageDlg("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    rtl::Abort();
  const rtl::Variant bloqueio = ValorConsulta(
      "SELECT TIPO FROM ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE CODIGO_CLIENTE = :C"
      " AND DATA = (SELECT MAX(H.DATA) FROM ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H"
      " WHERE H.CODIGO_CLIENTE = :C) ORDER BY ID_HISTORICO_BLOQUEIO",
      {{"C", cliente}});
  if (TextoDe(bloqueio) == "B")
    Recusa(tmErro, "Não é possível realizar esta operação com um Cliente Bloqueado!");
  if (!Existe("SELECT 1 FROM ZELTA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = :C"
              " AND CODIGO_REPRESENTANTE = :R",
              {{"C", cliente}, {"R", Valor(p, "CODIGO_REPRESENTANTE")}}))
    Recusa(tmErro, "Esse Cliente não é desse Representante!");
  p.FieldByName("CODIGO_CLIENTE")->SetValue(cliente);
  p.FieldByName("NOME_FANTASIA_CLIENTE")
      ->SetValue(Q_Cliente->IsEmpty() ? rtl::Variant() : Q_Cliente->FieldByName("FANTASIA")->Value());
  Visualiza_Descontos();
  AbreCredito();
  const int secoes = Q_Cliente->IsEmpty() ? 0 : Inteiro(Q_Cliente->FieldByName("TEM_SECAO")->Value());
  if (secoes == 0 && Vazio(Valor(p, "NUMERO_TABELA"))) {
    const rtl::Variant numero = ValorConsulta(
        "SELECT T.NUMERO_TABELA FROM ZELTA_FIN.CLIENTE C, ZELTA_VEN.TABELA_PRECO T"
        " WHERE T.SEQUENCIAL_TABELA_PRECO = C.SEQUENCIAL_TABELA_PRECO"
        " AND NVL(T.CANCELADO, 0) <> 1 AND C.CODIGO_CLIENTE = :C",
        {{"C", cliente}});
    const bool achou = !numero.IsNull();
    if (achou) {
      p.FieldByName("NUMERO_TABELA")->SetValue(numero);
      p.FieldByName("DESCRICAO_TABELA_PRECO")
          ->SetAsString(TextoDe(ValorConsulta(
              "SELECT DESCRICAO FROM ZELTA_VEN.TABELA_PRECO WHERE NUMERO_TABELA = :N"
              " AND CODIGO_EMPRESA = :E",
              {{"N", numero}, {"E", Valor(p, "CODIGO_EMPRESA")}})));
    }
    DBEdit5->SetEnabled(!achou);
    DBEdit5->SetColor(achou ? clMenu : clWindow);
    B_TabelaPreco->SetEnabled(!achou);
  }
  if (Vazio(Valor(p, "CODIGO_CONDICAO_PAGAMENTO"))) {
    data::TQuery q(&Database1());
    q.SetSQLText(kCondicoesCliente);
    q.ParamByName("CLIENTE")->SetValue(cliente);
    q.Open();
    if (q.RecordCount() == 1) {
      p.FieldByName("CODIGO_CONDICAO_PAGAMENTO")->SetValue(q.Fields()[1]->Value());
      p.FieldByName("DESCRICAO_CONDICAO_PAGAMENTO")->SetValue(q.Fields()[0]->Value());
    }
  }
  if (Vazio(Valor(p, "ID_ESPECIE_COBRANCA"))) {
    especie_pagamento_cliente =
        Existe("SELECT 1 FROM ZELTA_FIN.ESPECIE_COBRANCA_CLIENTE WHERE CODIGO_CLIENTE = :C",
               {{"C", cliente}})
            ? 1
            : 0;
    Assistente->Digitacao.especie_pagamento_cliente = especie_pagamento_cliente;
    if (especie_pagamento_cliente == 1) {
      data::TQuery q(&Database1());
      q.SetSQLText(
          "SELECT EC.ID_ESPECIE_COBRANCA, EC.DESCRICAO FROM ZELTA_FIN.ESPECIE_COBRANCA_CLIENTE X,"
          " ZELTA_FIN.ESPECIE_COBRANCA EC WHERE EC.ID_ESPECIE_COBRANCA = X.ID_ESPECIE_COBRANCA"
          " AND X.CODIGO_CLIENTE = :C AND X.PADRAO = 1");
      q.ParamByName("C")->SetValue(cliente);
      q.Open();
      if (q.RecordCount() == 1) {
        p.FieldByName("ID_ESPECIE_COBRANCA")->SetValue(q.Fields()[0]->Value());
        p.FieldByName("DESCRICAO_ESPECIE_COBRANCA")->SetValue(q.Fields()[1]->Value());
      }
    }
  }
  if (Panel_Secao->Visible() && DBEdit9->Enabled())
    DBEdit9->SetFocus();
  else if (DBEdit3->Enabled())
    DBEdit3->SetFocus();
}

void TF_DevolucaoDigitacaoPedido::DBEdit9Exit(TObject*) {
  data::TQuery& p = Pedido();
  const rtl::Variant secao = Valor(p, "ID_SECAO_COMERCIAL");
  if (VazioOuZero(secao) || !Alterado()) return;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT S.DESCRICAO, T.NUMERO_TABELA, T.DESCRICAO FROM ZELTA_VEN.SECAO_COMERCIAL S,"
      " ZELTA_VEN.SECAO_COMERCIAL_CLIENTE SC, ZELTA_VEN.TABELA_PRECO T"
      " WHERE SC.ID_SECAO_COMERCIAL = S.ID_SECAO_COMERCIAL"
      " AND T.SEQUENCIAL_TABELA_PRECO = SC.SEQUENCIAL_TABELA_PRECO"
      " AND SC.CODIGO_CLIENTE = :C AND S.ID_SECAO_COMERCIAL = :S");
  q.ParamByName("C")->SetValue(Valor(p, "CODIGO_CLIENTE"));
  q.ParamByName("S")->SetValue(secao);
  q.Open();
  if (q.IsEmpty()) return;
  p.FieldByName("DESCRICAO_SECAO_COMERCIAL")->SetValue(q.Fields()[0]->Value());
  p.FieldByName("NUMERO_TABELA")->SetValue(q.Fields()[1]->Value());
  p.FieldByName("DESCRICAO_TABELA_PRECO")->SetValue(q.Fields()[2]->Value());
}

void TF_DevolucaoDigitacaoPedido::DBEdit3Exit(TObject*) {
  data::TQuery& p = Pedido();
  const rtl::Variant categoria = Valor(p, "SEQUENCIAL_CATEGORIA_PEDIDO");
  if (VazioOuZero(categoria) || !Alterado()) return;
  if (vFiltroCategoriaVenda < 0 || vFiltroCategoriaVenda > 3)
    Recusa(tmInformacao, "O filtro de categorias de pedido (" +
                             std::to_string(vFiltroCategoriaVenda) +
                             ") dos parâmetros da empresa é inválido! Valores aceitos: 0 a 3.");
  const std::string doAgente =
      "SELECT CP.DESCRICAO FROM ZELTA_VEN.CATEGORIA_PEDIDO CP,"
      " ZELTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE X"
      " WHERE X.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO"
      " AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = :CAT AND X.CODIGO_REPRESENTANTE = :R";
  const std::string doCliente =
      "SELECT CP.DESCRICAO FROM ZELTA_VEN.CATEGORIA_PEDIDO CP, ZELTA_VEN.CATEGORIA_PEDIDO_CLIENTE X"
      " WHERE X.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO"
      " AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = :CAT AND X.CODIGO_CLIENTE = :C";
  rtl::Variant descricao;
  if (vFiltroCategoriaVenda != 1)
    descricao = ValorConsulta(doAgente, {{"CAT", categoria}, {"R", Valor(p, "CODIGO_REPRESENTANTE")}});
  if (descricao.IsNull() && vFiltroCategoriaVenda != 0)
    descricao = ValorConsulta(doCliente, {{"CAT", categoria}, {"C", Valor(p, "CODIGO_CLIENTE")}});
  if (descricao.IsNull()) {
    MostraMensagemEmDialogo(
        {tmAviso, "", "Essa Categoria não pertence a este Cliente ou Representante!"});
    DBEdit3->SetFocus();
    rtl::Abort();
  }
  p.FieldByName("DESCRICAO_CATEGORIA")->SetValue(descricao);
}

void TF_DevolucaoDigitacaoPedido::DBEdit5Exit(TObject*) {
  data::TQuery& p = Pedido();
  const rtl::Variant numero = Valor(p, "NUMERO_TABELA");
  if (VazioOuZero(numero) || !Alterado()) return;
  if (!Existe("SELECT 1 FROM ZELTA_VEN.TABELA_PRECO_REPRESENTANTE TR, ZELTA_VEN.TABELA_PRECO T"
              " WHERE T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO"
              " AND T.NUMERO_TABELA = :N AND TR.CODIGO_REPRESENTANTE = :R"
              " AND (:D <> 1 OR T.CODIGO_EMPRESA = :E)",
              {{"N", numero},
               {"R", Valor(p, "CODIGO_REPRESENTANTE")},
               {"D", rtl::Variant(static_cast<long long>(tabela_preco_descentralizada))},
               {"E", Valor(p, "CODIGO_EMPRESA")}}))
    Recusa(tmErro, "Essa Tabela de Preço não pertence a este Representante!");
  p.FieldByName("DESCRICAO_TABELA_PRECO")
      ->SetAsString(TextoDe(ValorConsulta(
          "SELECT DESCRICAO FROM ZELTA_VEN.TABELA_PRECO WHERE NUMERO_TABELA = :N"
          " AND CODIGO_EMPRESA = :E",
          {{"N", numero}, {"E", Valor(p, "CODIGO_EMPRESA")}})));
}

void TF_DevolucaoDigitacaoPedido::DBEdit6Exit(TObject*) {
  data::TQuery& p = Pedido();
  const rtl::Variant codigo = Valor(p, "CODIGO_CONDICAO_PAGAMENTO");
  if (VazioOuZero(codigo) || somenteLeitura) return;
  const rtl::Variant descricao = ValorConsulta(
      "SELECT CP.DESCRICAO FROM ZELTA_VEN.CONDICAO_PAGAMENTO CP, ZELTA_FIN.CONDICAO_SITUACAO CS,"
      " ZELTA_FIN.CLIENTE C, ZELTA_VEN.ENTIDADE E"
      " WHERE CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO"
      " AND CS.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE"
      " AND E.ID_ENTIDADE = C.ID_ENTIDADE AND E.CODIGO_ENTIDADE = :CL"
      " AND CP.CODIGO_CONDICAO_PAGAMENTO = :CP",
      {{"CL", Valor(p, "CODIGO_ENTIDADE_CLIENTE")}, {"CP", rtl::Variant(TextoDe(codigo))}});
  if (descricao.IsNull())
    Recusa(tmErro, "Esta Condição de Pagamento não é autorizada para este Cliente!");
  if (Editando(&p)) p.FieldByName("DESCRICAO_CONDICAO_PAGAMENTO")->SetValue(descricao);
}

void TF_DevolucaoDigitacaoPedido::DBEdit11Exit(TObject*) {
  data::TQuery& p = Pedido();
  const rtl::Variant especie = Valor(p, "ID_ESPECIE_COBRANCA");
  if (VazioOuZero(especie) || !Alterado()) return;
  if (especie_pagamento_cliente == 1) {
    if (!Existe("SELECT 1 FROM ZELTA_FIN.ESPECIE_COBRANCA_CLIENTE X, ZELTA_FIN.CLIENTE C,"
                " ZELTA_VEN.ENTIDADE E WHERE C.CODIGO_CLIENTE = X.CODIGO_CLIENTE"
                " AND E.ID_ENTIDADE = C.ID_ENTIDADE AND E.CODIGO_ENTIDADE = :C"
                " AND X.ID_ESPECIE_COBRANCA = :K",
                {{"C", Valor(p, "CODIGO_ENTIDADE_CLIENTE")}, {"K", especie}}))
      Recusa(tmErro, "Essa Espécie de Pagamento não é autorizada para este Cliente!");
  } else if (!Existe("SELECT 1 FROM ZELTA_FIN.ESPECIE_COBRANCA_REPRES X,"
                     " ZELTA_FIN.REPRESENTANTE R, ZELTA_VEN.ENTIDADE E"
                     " WHERE R.CODIGO_REPRESENTANTE = X.CODIGO_REPRESENTANTE"
                     " AND E.ID_ENTIDADE = R.ID_ENTIDADE AND E.CODIGO_ENTIDADE = :R"
                     " AND X.ID_ESPECIE_COBRANCA = :K",
                     {{"R", Valor(p, "CODIGO_ENTIDADE_REPRESENTANTE")}, {"K", especie}})) {
    Recusa(tmErro, "Essa Espécie de Pagamento não é desse Representante!");
  }
  p.FieldByName("DESCRICAO_ESPECIE_COBRANCA")
      ->SetAsString(TextoDe(BuscaValor("ZELTA_FIN.ESPECIE_COBRANCA", "DESCRICAO",
                                     "ID_ESPECIE_COBRANCA", especie)));
}

// ------------------------------------------------------------ openers

void DigitaPedidoDevolucao(TF_DevolucaoMercadoriaAssistente& assistente) {
  auto* f = Create<TF_DevolucaoDigitacaoPedido>(&assistente, &assistente);
  struct Libera {
    TF_DevolucaoDigitacaoPedido* f;
    ~Libera() { f->Free(); }
  } libera{f};
  f->NovoRegistro(*assistente.Q_Pedido);
}

void ConsultaPedidoDevolucao(TComponent* AOwner, const rtl::Variant& pedido) {
  auto* assistente = Create<TF_DevolucaoMercadoriaAssistente>(AOwner);
  auto* f = Create<TF_DevolucaoDigitacaoPedido>(AOwner, assistente);
  struct Libera {
    TF_DevolucaoDigitacaoPedido* f;
    TF_DevolucaoMercadoriaAssistente* a;
    ~Libera() {
      f->Free();
      a->Free();
    }
  } libera{f, assistente};
  data::TQuery& q = *assistente->Q_Pedido;
  q.Close();
  q.ParamByName("SEQUENCIAL_PEDIDO")->SetValue(pedido);
  q.Open();
  if (q.IsEmpty()) return;
  f->somenteLeitura = true;
  HabilitaControles(f, false);
  f->B_Sair->SetEnabled(true);
  f->AlteraRegistro(q);
}

