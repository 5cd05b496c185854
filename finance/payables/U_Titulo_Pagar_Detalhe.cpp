#include "finance/payables/U_Titulo_Pagar_Detalhe.h"

#include <algorithm>
#include <cmath>

#include "finance/payables/ConsultaPagar.h"
#include "finance/payables/DetalhePagarApoio.h"
#include "finance/payables/NotaEntradaDetalhe.h"
#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "frame/forms/C_Global_Form.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using detalhe_pagar::Recusa;

namespace {

constexpr const char* kMensagemPrazo = "O prazo de vencimento deve ser maior que ";

// The origin items, in their order; "Acadêmico" only where academic titles are used.
struct ItemOrigem {
  const char* valor;
  const char* legenda;
};
constexpr ItemOrigem kOrigens[] = {
    {"M", "Notas de Entradas"}, {"T", "Contratos"},       {"A", "Adiantamento"},
    {"D", "Outras Despesas"},   {"P", "Previsões"},       {"C", "Acadêmico"},
    {"O", "Conversão"},         {"L", "Folha Pagamento"},
};

double NumeroDe(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}
std::string TextoDe(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

}  // namespace

void RegistraTituloPagarDetalhe() {
  SetCriaTituloPagarDetalhe([](TF_Titulo_Pagar& lista) -> TJanelaTituloPagarDetalhe* {
    auto* d = new TF_Titulo_Pagar_Detalhe(nullptr, lista);
    d->FormCreate(d);
    return d;
  });
}

TF_Titulo_Pagar_Detalhe* TituloPagarDetalheAtual() {
  return F_Titulo_Pagar ? dynamic_cast<TF_Titulo_Pagar_Detalhe*>(F_Titulo_Pagar->F_Titulo_Pagar_Detalhe)
                        : nullptr;
}

// ------------------------------------------------------------------------------ layout

TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(TComponent* AOwner, TF_Titulo_Pagar& lista)
    : TF_DetailGrid2(AOwner), lista_(lista) {
  SetName("F_Titulo_Pagar_Detalhe");
  SetCaption("Título Pagar Detalhe");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(904);
  SetClientHeight(684);
  DS_TituloPagar = lista.DS_TituloPagar;

  MontaConsultas();
  b_parcela_ = NovoBotaoFerramenta(this, ToolBar1, "b_parcela", "G&erar Parcelas",
                                   "Gera as parcelas do Título");
  b_parcela_->OnClick = [this](TObject* s) { b_parcelaClick(s); };

  MontaCabecalho();
  PageControl1 = new TPageControl(this);
  PageControl1->SetName("PageControl1");
  PageControl1->SetParent(this);
  PageControl1->SetBounds(8, 220, 888, 456);
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
  auto aba = [this](const char* nome, const char* legenda) {
    auto* t = new TTabSheet(this);
    t->SetName(nome);
    t->SetPageControl(PageControl1);
    t->SetCaption(legenda);
    return t;
  };
  TabDocumento = aba("TabDocumento", "Documento");
  TabDistribuicao = aba("TabDistribuicao", "Distribuição Financeira");
  TabFavorecido = aba("TabFavorecido", "Favorecido");
  TabModalidade = aba("TabModalidade", "Modalidade Pagamento");
  TabHistoricoPagamento = aba("TabHistoricoPagamento", "Histórico Pagamento");
  TabOcorrencias = aba("TabOcorrencias", "Ocorrências");
  TabAnexos = aba("TabAnexos", "Anexos");
  TabNotaEntrada = aba("TabNotaEntrada", "Nota Entrada");
  TabPagFor = aba("TabPagFor", "Histórico Cancelamento PagFor");
  TabConversao = aba("TabConversao", "Conversão");
  TabAdiantamento = aba("TabAdiantamento", "Títulos de Adiantamento");
  TabCancelamentoBaixa = aba("TabCancelamentoBaixa", "Hist. Cancelamento Baixa");
  TabAprovacao = aba("TabAprovacao", "Histórico Aprovação");
  MontaDocumento();
  MontaDistribuicao();
  MontaFavorecido();
  MontaAbasPendentes();
  MontaHistorico();
  MontaDocumentosLigados();
  MontaOrigem();
  MontaOcorrencias();
  MontaAnexos();
  MontaModalidades();
  LigaEventos();
  FirstTabField = DBEdit15_;
}

TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe() {
  if (F_Custo) F_Custo->Free();
  F_Custo = nullptr;
  if (F_Parcelas) F_Parcelas->Free();
  F_Parcelas = nullptr;
  if (F_Ocorrencia) F_Ocorrencia->Free();
  F_Ocorrencia = nullptr;
  if (F_Anexos) F_Anexos->Free();
  F_Anexos = nullptr;
  if (F_Modalidade) F_Modalidade->Free();
  F_Modalidade = nullptr;
}

void TF_Titulo_Pagar_Detalhe::Libera() {
  Free();
}

data::TQuery& TF_Titulo_Pagar_Detalhe::Titulo() const {
  return *lista_.Q_TituloPagar;
}

void TF_Titulo_Pagar_Detalhe::MontaCabecalho() {
  Panel_Cabecalho = new TPanel(this);
  Panel_Cabecalho->SetName("Panel_Cabecalho");
  Panel_Cabecalho->SetParent(this);
  Panel_Cabecalho->SetCaption("");
  Panel_Cabecalho->SetBounds(0, 40, 904, 176);
  TPanel* p = Panel_Cabecalho;
  struct TCodigo {
    TDBEdit* edit;
    TSpeedButton* botao;
  };
  auto codigo = [&](const char* nome, const char* campo, const char* legenda, int x, int y,
                    const char* botao, const char* descricao, int largura = 70) {
    TCodigo c{};
    controles::Rotulo(this, p, std::string("L") + nome, legenda, x, y + 3, 100);
    c.edit = controles::Ligado<TDBEdit>(this, p, nome, DS_TituloPagar, campo, x + 100, y, largura);
    if (botao) {
      c.botao = controles::Pesquisa(this, p, botao, x + 102 + largura, y);
      TSpeedButton* b = c.botao;
      c.edit->OnKeyDown = [b](TObject*, Word& Key, TShiftState) {
        if (Key == VK_F3 && b->Enabled()) b->Click();
      };
    }
    if (descricao)
      controles::Ligado<TDBText>(this, p, std::string("T") + nome, DS_TituloPagar, descricao,
                                 x + 130 + largura, y + 3, 300, 16);  // up to the origin
    return c;
  };
  auto linha = [](int i) { return 8 + 26 * i; };
  DBEdit_Chave = codigo("DBEdit_Chave", "SEQUENCIAL_TITULO_PAGAR", "Chave", 8, linha(0), nullptr,
                        nullptr)
                     .edit;
  DBEdit_Chave->SetReadOnly(true);
  DBEdit_Chave->SetColor(clBtnFace);
  TCodigo c = codigo("DBEdit13", "CODIGO_EMPRESA_LOCAL", "Local", 8, linha(1), "B_Local",
                     "RAZAO_SOCIAL_LOCAL");
  DBEdit13 = c.edit;
  B_Local = c.botao;
  c = codigo("DBEdit20", "CODIGO_EMPRESA", "Empresa", 8, linha(2), "b_Empresa",
             "RAZAO_SOCIAL_EMPRESA");
  DBEdit20_ = c.edit;
  b_Empresa_ = c.botao;
  c = codigo("DBEdit15", "CODIGO_ESPECIE", "Espécie", 8, linha(3), "B_Especie",
             "DESCRICAO_ESPECIE_TITULO");
  DBEdit15_ = c.edit;
  B_Especie = c.botao;
  DBEdit1 = codigo("DBEdit1", "NUMERO_TITULO", "Número", 8, linha(4), nullptr, nullptr, 140).edit;
  c = codigo("DBEdit2", "CODIGO_FORNECEDOR", "Fornecedor", 8, linha(5), "b_Fornecedor",
             "RAZAO_SOCIAL_FORNECEDOR");
  DBEdit2 = c.edit;
  b_Fornecedor = c.botao;

  RG_Origem_ = new TRadioGroup(this);
  RG_Origem_->SetName("RG_Origem");
  RG_Origem_->SetParent(p);
  RG_Origem_->SetCaption("Origem");
  RG_Origem_->SetBounds(520, 8, 376, 100);
  RG_Origem_->SetColumns(2);
  Label32 = controles::Rotulo(this, p, "Label32", "Nota de Entrada", 520, 116, 120);
  controles::Ligado<TDBText>(this, p, "DBText_NotaEntrada", DS_TituloPagar,
                             "SEQUENCIAL_NOTA_ENTRADA", 644, 116, 100, 16);
  DBText_Situacao = controles::Ligado<TDBText>(this, p, "DBText_Situacao", DS_TituloPagar,
                                               "SITUACAO", 760, 116, 136, 16);
}

void TF_Titulo_Pagar_Detalhe::MontaDocumento() {
  TTabSheet* p = TabDocumento;
  auto data = [&](const char* nome, const char* campo, const char* legenda, int x, int y) {
    // The caption may be wider than its box: it takes the room up to the next column.
    controles::Rotulo(this, p, std::string("L") + nome, legenda, x, y, 120);
    return controles::Ligado<TDBDateEdit>(this, p, nome, DS_TituloPagar, campo, x, y + 16, 110);
  };
  auto valor = [&](const char* nome, const char* campo, const char* legenda, int x, int y,
                   int largura = 100) {
    controles::Rotulo(this, p, std::string("L") + nome, legenda, x, y, largura);
    return controles::Ligado<TDBEdit>(this, p, nome, DS_TituloPagar, campo, x, y + 16, largura);
  };
  Label_Emissao = controles::Rotulo(this, p, "Label_Emissao", "Emissão", 8, 8, 110);
  DBDateEdit1_ =
      controles::Ligado<TDBDateEdit>(this, p, "DBDateEdit1", DS_TituloPagar, "DATA_EMISSAO", 8, 24, 110);
  DBDateEdit2 = data("DBDateEdit2", "DATA_VENCIMENTO_ORIGINAL", "Vencimento Original", 128, 8);
  DBDateEdit3 = data("DBDateEdit3", "DATA_VENCIMENTO", "Vencimento", 248, 8);
  controles::Rotulo(this, p, "LDBEdit4", "Moeda", 368, 8, 60);
  DBEdit4 = controles::Ligado<TDBEdit>(this, p, "DBEdit4", DS_TituloPagar, "CODIGO_INDICE", 368, 24, 50);
  b_indice = controles::Pesquisa(this, p, "b_indice", 420, 24);
  DBText_Indice = controles::Ligado<TDBText>(this, p, "DBText_Indice", DS_TituloPagar,
                                             "DESCRICAO_INDICE", 448, 27, 120, 16);
  DBEdit7 = valor("DBEdit7", "VALOR", "Valor", 576, 8, 110);
  Label_CotacaoDia = controles::Rotulo(this, p, "Label_CotacaoDia", "Cotação Dia", 696, 8, 160);
  DBText_CotacaoDia = controles::Ligado<TDBText>(this, p, "DBText_CotacaoDia", DS_TituloPagar,
                                                 "COTACAO_DIA", 696, 27, 180, 16);

  dbMultaPerc = valor("dbMultaPerc", "JUROS_MULTA", "% Multa", 8, 56, 60);
  DBEdit8 = valor("DBEdit8", "MULTA", "Multa", 76, 56, 90);
  dbMoraPerc = valor("dbMoraPerc", "JUROS_MORA", "% Mora", 176, 56, 60);
  DBEdit9 = valor("DBEdit9", "MORA_DIARIA", "Mora Diária", 244, 56, 90);
  DBEdit12 = valor("DBEdit12", "VALOR_JUROS", "Valor Juros", 344, 56, 90);
  DBEdit14 = valor("DBEdit14", "DESPESAS", "Despesas", 444, 56, 90);
  DBEdit_Abatimento = valor("DBEdit_Abatimento", "ABATIMENTO", "Abatimento", 544, 56, 90);
  DBEdit_Abatimento->SetReadOnly(true);
  DBEdit_Abatimento->SetColor(clBtnFace);
  dbEdtTaxaBoleto = valor("dbEdtTaxaBoleto", "TAXA_BOLETO", "Taxa de Boleto", 644, 56, 100);

  AdrockDBCalcEdit4 = valor("AdrockDBCalcEdit4", "DESCONTO", "Desconto", 8, 104, 90);
  controles::Rotulo(this, p, "LDBComboBox1", "Tipo", 106, 104, 50);
  DBComboBox1 = controles::Ligado<TDBComboBox>(this, p, "DBComboBox1", DS_TituloPagar,
                                               "DESC_TIPO_DESCONTO", 106, 120, 50);
  DBComboBox1->Items()->Add("%");
  DBComboBox1->Items()->Add("$");
  DBDateEdit4_ = data("DBDateEdit4", "DATA_DESCONTO", "Até", 164, 104);
  DBEdit16 = valor("DBEdit16", "DESCONTO_DIARIO", "Desconto Diário", 284, 104, 110);
  DBEdit_Liquido = valor("DBEdit_Liquido", "VALOR_LIQUIDO", "Valor Líquido", 404, 104, 110);
  DBEdit_Atualizado = valor("DBEdit_Atualizado", "VALOR_ATUALIZADO", "Valor Atualizado", 524, 104, 110);
  for (TDBEdit* e : {DBEdit_Liquido, DBEdit_Atualizado}) {
    e->SetReadOnly(true);
    e->SetColor(clBtnFace);
  }

  controles::Rotulo(this, p, "LDBEdit10", "Banco Portador", 8, 152, 110);
  DBEdit10 = controles::Ligado<TDBEdit>(this, p, "DBEdit10", DS_TituloPagar, "CODIGO_BANCO", 8, 168, 60);
  b_Banco = controles::Pesquisa(this, p, "b_Banco", 70, 168);
  DBText_Banco = controles::Ligado<TDBText>(this, p, "DBText_Banco", DS_TituloPagar, "NOME_BANCO",
                                            98, 171, 180, 16);
  DBEdit11 = valor("DBEdit11", "NUMERO_TITULO_BANCO", "Nº Título Banco", 288, 152, 140);
  DBEdit_Contrato = valor("DBEdit_Contrato", "ID_CONTRATO", "Contrato", 438, 152, 80);
  B_Contrato = controles::Pesquisa(this, p, "B_Contrato", 520, 168);
  b_Matricula = controles::Pesquisa(this, p, "b_Matricula", 548, 168);

  pnlFechamentoCambio = new TPanel(this);
  pnlFechamentoCambio->SetName("pnlFechamentoCambio");
  pnlFechamentoCambio->SetParent(p);
  pnlFechamentoCambio->SetCaption("");
  pnlFechamentoCambio->SetBounds(588, 148, 280, 48);
  controles::Rotulo(this, pnlFechamentoCambio, "Label_Fechamento", "Fechamento Câmbio", 4, 2, 140);
  cxDBDateEdit1 = controles::Ligado<TDBDateEdit>(this, pnlFechamentoCambio, "cxDBDateEdit1",
                                                 DS_TituloPagar, "DATA_FECHAMENTO_CAMBIO", 4, 20, 110);
  DBEdit3 = controles::Ligado<TDBEdit>(this, pnlFechamentoCambio, "DBEdit3", DS_TituloPagar,
                                       "VALOR_FECHAMENTO_CAMBIO", 122, 20, 100);

  pnlOrdemVenda = new TPanel(this);
  pnlOrdemVenda->SetName("pnlOrdemVenda");
  pnlOrdemVenda->SetParent(p);
  pnlOrdemVenda->SetCaption("");
  pnlOrdemVenda->SetBounds(8, 200, 400, 26);
  controles::Rotulo(this, pnlOrdemVenda, "Label_OrdemVenda", "Ordem de Venda", 4, 5, 110);
  lblOrdemVenda_ = controles::Rotulo(this, pnlOrdemVenda, "lblOrdemVenda", "", 118, 5, 270);
  pnlOrdemVenda->SetVisible(false);

  PageObservacao = new TPageControl(this);
  PageObservacao->SetName("PageObservacao");
  PageObservacao->SetParent(p);
  PageObservacao->SetBounds(8, 232, 868, 190);
  auto* obs = new TTabSheet(this);
  obs->SetName("TabObservacao");
  obs->SetPageControl(PageObservacao);
  obs->SetCaption("Observação");
  DBMemo1 = controles::Ligado<TDBMemo>(this, obs, "DBMemo1", DS_TituloPagar, "OBSERVACAO", 4, 4,
                                       852, 100);
  controles::Rotulo(this, obs, "Label_PagFor", "Observação Pagamento Eletrônico", 4, 112, 240);
  DBEdit_PagFor = controles::Ligado<TDBEdit>(this, obs, "DBEdit_PagFor", DS_TituloPagar,
                                             "OBSERVACAO_PAGFOR", 4, 130, 400);
}

void TF_Titulo_Pagar_Detalhe::MontaAbasPendentes() {
  // The modality unit comes later: its buttons wait for it.
  auto botao = [this](TWinControl* pai, const char* nome, const char* legenda, int x,
                      bool pendente = true) {
    auto* b = new TSpeedButton(this);
    b->SetName(nome);
    b->SetParent(pai);
    b->SetCaption(legenda);
    b->SetBounds(x, 8, 90, 26);
    if (pendente) MarcaIndisponivel(b);
    return b;
  };
  SpeedButton1 = botao(TabModalidade, "SpeedButton1", "Ad&iciona", 8, false);
  SpeedButton2 = botao(TabModalidade, "SpeedButton2", "&Modifica", 104, false);
  SpeedButton3 = botao(TabModalidade, "SpeedButton3", "Excl&ui", 200, false);
  b_AdicionaOcorrencia = botao(TabOcorrencias, "b_AdicionaOcorrencia", "Adiciona", 8, false);
  b_ExcluiOcorrencia = botao(TabOcorrencias, "b_ExcluiOcorrencia", "Exclui", 104, false);

  b_Anexos = botao(TabAnexos, "b_Anexos", " &Anexos", 8, false);
}

// ------------------------------------------------------------------------------ record helpers

rtl::Variant TF_Titulo_Pagar_Detalhe::Campo(const char* nome) const {
  return Titulo().FieldByName(nome)->Value();
}
double TF_Titulo_Pagar_Detalhe::Num(const char* nome) const {
  return NumeroDe(Campo(nome));
}
std::string TF_Titulo_Pagar_Detalhe::Txt(const char* nome) const {
  return TextoDe(Campo(nome));
}
void TF_Titulo_Pagar_Detalhe::Define(const char* nome, const rtl::Variant& valor) {
  Titulo().FieldByName(nome)->SetValue(valor);
}
bool TF_Titulo_Pagar_Detalhe::Editando() const {
  return Titulo().Active() && Titulo().Editing();
}
bool TF_Titulo_Pagar_Detalhe::DaNotaEntrada() {
  return F_Nota_Entrada_Detalhe_Novo != nullptr;
}

void TF_Titulo_Pagar_Detalhe::HabilitaControle(TControl* c, bool habilita) {
  if (!c) return;
  c->SetEnabled(habilita);
}

double TF_Titulo_Pagar_Detalhe::ArredondaValor(int casas, double valor) const {
  // Money of two decimals, on the shared rounding (halves to even).
  (void)casas;
  return Arredonda(2, valor);
}

std::string TF_Titulo_Pagar_Detalhe::CifraMoeda(const rtl::Variant& moeda) const {
  return TextoDe(BuscaValor("ZELTA_FIN.INDICE", "CIFRA", "CODIGO_INDICE", moeda));
}

void TF_Titulo_Pagar_Detalhe::ValidaEmpresaPermitida(const rtl::Variant& empresa,
                                                     TWinControl* origem) {
  auto q = ConsultaPagar(
      "SELECT 1 FROM ZELTA.EMPRESAS_PERMITIDAS WHERE CODIGO_EMPRESA = :E", {{"E", empresa}});
  if (!q->IsEmpty()) return;
  if (origem && origem->CanFocus()) origem->SetFocus();
  throw rtl::Exception("Empresa não permitida!");
}

// ------------------------------------------------------------------------------ creation

void TF_Titulo_Pagar_Detalhe::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  nao_gravou = false;
  OnCommit = [this](bool excluindo) {
    if (!excluindo) AplicaRemocaoNotas();
  };
  F_Custo = vcl::Create<TF_Titulo_Pagar_Detalhe_Custo>(nullptr, *this);
  F_Parcelas = vcl::Create<TF_GerarParcelasContasPagar>(nullptr, *this);
  F_Ocorrencia = vcl::Create<TF_Titulo_Pagar_Detalhe_Ocorrencia>(nullptr, *this);
  F_Anexos = vcl::Create<TF_Titulo_Pagar_Detalhe_Anexos>(nullptr, *this);
  F_Modalidade = vcl::Create<TF_Titulo_Pagar_Detalhe_Modalidade>(nullptr, *this);
  RG_Origem_->Items()->Clear();
  const bool academico = NumeroDe(LeConfiguracao("utiliza_academico")) == 1;
  for (const ItemOrigem& o : kOrigens)
    if (academico || std::string(o.valor) != "C") RG_Origem_->Items()->Add(o.legenda);
  RG_Origem_->ItemsChanged();
  RG_Origem_->SetItemEnabled(RG_Origem_->Items()->IndexOf("Adiantamento"), false);
}

// ------------------------------------------------------------------------------ show

void TF_Titulo_Pagar_Detalhe::CamposBasicos(bool habilita) {
  for (TControl* c : std::initializer_list<TControl*>{
           DBEdit20_, b_Empresa_, DBEdit15_, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3,
           DBEdit4, b_indice, DBEdit7, DBEdit2, b_Fornecedor})
    HabilitaControle(c, habilita);
}

void TF_Titulo_Pagar_Detalhe::FormShow(TObject* Sender) {
  data::TQuery& t = Titulo();
  const std::string origem = Txt("ORIGEM");
  // 1. Advance totals and the inbound-invoice tab.
  Q_Total_->Close();
  Q_Total_->ParamByName("Chave")->SetValue(Campo("SEQUENCIAL_TITULO_PAGAR"));
  Q_Total_->Open();
  const bool adiantamento = origem == "A";
  pnlTotalAdiantamento->SetVisible(adiantamento);
  dbg_TipoBaixa->SetVisible(adiantamento);
  TabNotaEntrada->SetCaption(adiantamento ? "Compensação" : "Nota Entrada");
  // 2.
  sql_baixa = Q_Baixa->SQL().Text();
  const bool metodoC = TextoDe(LeConfiguracao("CALCULO_FATURAMENTO")) == "METODO_C";
  Label_Emissao->SetCaption(metodoC ? "Movimento" : "Emissão");
  // 3. The first field to focus.
  if (RG_Origem_->Enabled()) FirstTabField = RG_Origem_;
  else if (DBEdit13->Enabled()) FirstTabField = DBEdit13;
  else if (DBEdit20_->Enabled()) FirstTabField = DBEdit20_;
  else FirstTabField = DBEdit15_;
  TF_DetailGrid2::FormShow(Sender);
  // 4.
  plano_contas_unificado = NumeroDe(LeConfiguracao("plano_contas_unificado")) == 1 ? 1 : 0;
  MainTable = &t;
  PageControl1->SetActivePage(TabDocumento);
  const std::string formato = t.FieldByName("VALOR")->DisplayFormat();
  for (const char* f : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO",
                        "VALOR_LIQUIDO", "DESCONTO", "DESCONTO_DIARIO"})
    if (data::TField* c = t.FindField(f)) c->SetDisplayFormat(formato);
  // 5. Currency labels and panels.
  const rtl::Variant moeda = Campo("CODIGO_INDICE");
  const double nacional = NumeroDe(LeConfiguracao("MOEDA_NACIONAL"));
  const double estrangeira1 = NumeroDe(LeConfiguracao("MOEDA_ESTRANGEIRA1"));
  const bool cotacaoDia =
      !moeda.IsNull() && moeda.AsFloat() != nacional && moeda.AsFloat() != estrangeira1;
  Label_CotacaoDia->SetVisible(cotacaoDia);
  DBText_CotacaoDia->SetVisible(cotacaoDia);
  // 6. The tabs' queries.
  AbreConsultasDasAbas();
  // 7.
  if (Editando() && origem.empty()) Define("ORIGEM", std::string("M"));
  removeNotas_ = false;
  origemPorCodigo_ = true;
  for (const ItemOrigem& o : kOrigens)
    if (Txt("ORIGEM") == o.valor) RG_Origem_->SetItemIndex(RG_Origem_->Items()->IndexOf(o.legenda));
  origemPorCodigo_ = false;
  oldOrigem = RG_Origem_->ItemIndex();
  MostraCamposOrigem(Txt("ORIGEM"));
  // 8. Read from the stored row: a request made meanwhile counts.
  if (NumeroDe(BuscaValor("ZELTA_FIN.TITULO_PAGAR", "PEDIDO_CHEQUE", "SEQUENCIAL_TITULO_PAGAR",
                          Campo("SEQUENCIAL_TITULO_PAGAR"))) == 1)
    MessageDlg("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !", mtInformation,
               {mbOK});
  // 9.
  RegrasDeModo();
  // 10.
  if (!Campo("DATA_INTEGRACAO").IsNull() && Num("NUMERO_RECNO_DATAFLEX") != 0 && !DaNotaEntrada())
    RG_Origem_->SetEnabled(true);
  gerou_parcela = 0;
  // 11.
  if (DaNotaEntrada() && F_Nota_Entrada_Detalhe_Novo->flag() == "Adiciona") {
    if (F_Nota_Entrada_Detalhe_Novo->InsereDataVencimentoTitulo().empty() && Editando()) {
      Define("DATA_VENCIMENTO_ORIGINAL", rtl::Variant());
      Define("DATA_VENCIMENTO", rtl::Variant());
    }
    try {
      DBEdit13Exit(DBEdit13);
      DBEdit20Exit(DBEdit20_);
    } catch (const rtl::EAbort&) {
    }
    if (DBDateEdit2->CanFocus()) DBDateEdit2->SetFocus();
  }
  // 12.
  AtivaDesativaControle();
  // 13.
  if (metodoC) {
    const rtl::Variant chave = Campo("SEQUENCIAL_TITULO_PAGAR");
    const bool migrado = !TextoDe(BuscaValor("ZELTA_FIN.TITULO_PAGAR", "NUMERO_RECNO_DATAFLEX",
                                             "SEQUENCIAL_TITULO_PAGAR", chave))
                              .empty();
    if (migrado) {
      DBEdit13->SetEnabled(true);
      DBEdit2->SetEnabled(true);
    }
    if (Editando()) {
      const double dias = std::floor(NumeroDe(Campo("DATA_VENCIMENTO_ORIGINAL"))) -
                          std::floor(rtl::Date().Value);
      if (!migrado && t.State() == data::dsEdit) DBEdit13->SetEnabled(dias > 1);
      if (t.State() == data::dsEdit &&
          (lista_.titulo || TextoDe(BuscaValor("ZELTA_FIN.TITULO_PAGAR", "SITUACAO_APROVACAO",
                                               "SEQUENCIAL_TITULO_PAGAR", chave)) == "N"))
        DBEdit13->SetEnabled(true);
    }
  }
  // 14. Return mode.
  if (lista_.utiliza_devolucao == 1 && Editando()) {
    Define("CODIGO_EMPRESA", lista_.v_EmpresaDevolucao);
    Define("CODIGO_FORNECEDOR", lista_.v_ClienteDevolucao);
    Define("RAZAO_SOCIAL_FORNECEDOR", BuscaValor("ZELTA_MAT.Fornecedor", "RAZAO_SOCIAL",
                                                 "CODIGO_FORNECEDOR", lista_.v_ClienteDevolucao));
    Define("VALOR", lista_.v_ValorDevolucao);
    Define("DATA_EMISSAO", DataServidor());
    B_Novo->SetEnabled(false);
    Novo1->SetEnabled(false);
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  }
  // 15. A title with payments keeps its currency.
  if (DBEdit4->Enabled()) {
    const bool pago = Q_Baixa->Active() && !Q_Baixa->IsEmpty();
    DBEdit4->SetEnabled(!pago);
    b_indice->SetEnabled(!pago);
    DBEdit4->SetColor(pago ? clBtnFace : clWhite);
  }
  // 16.
  if (t.State() == data::dsInsert) {
    DBEdit20_->SetEnabled(true);
    DBEdit20_->SetReadOnly(false);
    b_Empresa_->SetEnabled(true);
  }
  // 17.
  AplicaLocalCobrancaUsuario();
  // 18.
  Panel12->SetVisible(plano_contas_unificado == 1);
  if (dbg_Custo->ColumnCount() > 2)
    dbg_Custo->Columns(2)->SetTitleCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
  dbg_Custo->ColumnsChanged();
  // 19.
  const int conversao = RG_Origem_->Items()->IndexOf("Conversão");
  if (Txt("ORIGEM") != "O") RG_Origem_->SetItemEnabled(conversao, false);
  else RG_Origem_->SetEnabled(false);
  if (Editando()) RG_Origem_->SetItemEnabled(RG_Origem_->Items()->IndexOf("Folha Pagamento"), false);
  // 20. Payroll: only the electronic-payment note.
  if (Txt("ORIGEM") == "L") {
    HabilitaControles(Panel_Cabecalho, false);
    HabilitaControles(TabDocumento, false);
    for (TControl* c : std::initializer_list<TControl*>{
             DBEdit13, DBEdit20_, DBEdit15_, DBEdit1, DBEdit2, DBDateEdit1_, DBDateEdit2,
             DBDateEdit3, DBEdit4, DBEdit7, dbMultaPerc, DBEdit8, dbMoraPerc, DBEdit9, DBEdit12,
             AdrockDBCalcEdit4, DBComboBox1, DBDateEdit4_, DBEdit16, DBEdit14, dbEdtTaxaBoleto,
             DBEdit10, DBEdit11, DBMemo1})
      c->SetEnabled(false);
    RG_Origem_->SetEnabled(false);
    DBEdit_PagFor->SetReadOnly(false);
    DBEdit_PagFor->SetEnabled(true);
    PageObservacao->SetEnabled(true);
  }
  // 21.
  ConfiguraFechamentoCambio();
  RG_Origem_->SetItemEnabled(RG_Origem_->Items()->IndexOf("Adiantamento"),
                             AdiantamentoFornecedorDetalhe);
  // 22.
  if (Txt("ORIGEM") == "A") {
    RG_Origem_->SetEnabled(false);
    DBEdit2->SetEnabled(false);
    b_Fornecedor->SetEnabled(false);
    b_parcela_->SetEnabled(false);
  }
  // 23. A closed inbound invoice or a withheld tax locks the title.
  const bool retido = !Campo("SEQUENCIAL_TRIBUTACAO_ENTRADA").IsNull();
  if (v_nota_entrada_fechado || retido) {
    HabilitaControles(Panel_Cabecalho, false);
    for (int i = 0; i < PageControl1->PageCount(); ++i)
      HabilitaControles(PageControl1->Pages(i), false);
    b_modifica->SetEnabled(true);
    b_adiciona->SetEnabled(false);
    b_exclui->SetEnabled(false);
    b_parcela_->SetEnabled(false);
    SpeedButton2->SetEnabled(true);
    SpeedButton3->SetEnabled(retido && !v_nota_entrada_fechado);
    if (retido && !v_nota_entrada_fechado) {
      DBMemo1->SetReadOnly(false);
      DBMemo1->SetEnabled(true);
      DBEdit_PagFor->SetReadOnly(false);
      DBEdit_PagFor->SetEnabled(true);
    }
  }
  // 24. Linked documents.
  TabConversao->SetTabVisible(Q_ConversaoDestino->Active() && !Q_ConversaoDestino->IsEmpty());
  TabAdiantamento->SetTabVisible(Q_TitulosAdiantamento->Active() && !Q_TitulosAdiantamento->IsEmpty());
  // 25. A contract title starts no other.
  if (Txt("ORIGEM") == "T") {
    B_Novo->SetVisible(false);
    B_Novo->SetEnabled(false);
    Novo1->SetVisible(false);
    Novo1->SetEnabled(false);
  }
  // 26.
  if (Txt("ORIGEM") == "M") {
    for (TControl* c : std::initializer_list<TControl*>{DBEdit20_, b_Empresa_, DBEdit2, b_Fornecedor})
      c->SetEnabled(false);
  }
  // 27.
  Pinta();
  // 28.
  AjustaDataEmissao();
  Q_HistoricoCancelamento->Close();
  Q_HistoricoCancelamento->ParamByName("sequencial_titulo")->SetValue(Campo("SEQUENCIAL_TITULO_PAGAR"));
  Q_HistoricoCancelamento->Open();
  MostraOrdemVenda();
  valorGravado_ = NumeroDe(BuscaValor("ZELTA_FIN.TITULO_PAGAR", "VALOR", "SEQUENCIAL_TITULO_PAGAR",
                                      Campo("SEQUENCIAL_TITULO_PAGAR")));
  // No further title is started from here, whoever opened the window.
  B_Novo->SetEnabled(false);
  Novo1->SetEnabled(false);
  habilita_origem_previsao();
}

void TF_Titulo_Pagar_Detalhe::RegrasDeModo() {
  data::TQuery& t = Titulo();
  const std::string origem = Txt("ORIGEM");
  const bool nota = DaNotaEntrada();
  auto mostraNota = [this](bool v) {
    Label32->SetVisible(v);
    TabNotaEntrada->SetTabVisible(v);
  };
  if (t.State() == data::dsInsert) {
    if (!nota) RG_Origem_->SetEnabled(true);
    CamposBasicos(true);
    mostraNota(origem == "M" || origem == "T" || origem == "A");
    return;
  }
  if (NumeroDe(LeConfiguracao("APROVACAO_PAGAMENTO")) != 1) return;
  const std::string situacao = Txt("SITUACAO_APROVACAO");
  const bool aprovado = situacao == "A" || situacao == "V";
  if (aprovado) {
    if (origem != "P") {
      for (TControl* c : std::initializer_list<TControl*>{
               DBEdit13, B_Local, DBEdit15_, B_Especie, DBDateEdit1_, DBDateEdit2, DBDateEdit3,
               DBEdit4, b_indice, DBEdit7, DBEdit2, b_Fornecedor, AdrockDBCalcEdit4,
               DBComboBox1, DBDateEdit4_})
        c->SetEnabled(false);
      if (!nota) RG_Origem_->SetEnabled(false);
      DBEdit1->SetEnabled(true);
      DBMemo1->SetReadOnly(false);
      DBEdit_PagFor->SetReadOnly(false);
      mostraNota(true);
    } else {
      if (!nota) RG_Origem_->SetEnabled(true);
      for (TControl* c : std::initializer_list<TControl*>{DBEdit15_, B_Especie, DBEdit1,
                                                          DBDateEdit2, DBDateEdit3, DBEdit4,
                                                          b_indice, DBEdit7})
        c->SetEnabled(true);
      mostraNota(false);
    }
    auto q = ConsultaPagar(
        "SELECT ALTERAR_DISTRIBUICAO FROM ZELTA_RH.FUNCIONARIO WHERE USERNAME = TRIM(USER)");
    if (!q->IsEmpty()) {
      altera_distribuicao = NumeroDe(q->Fields()[0]->Value()) != 0;
      for (TControl* b : std::initializer_list<TControl*>{b_adiciona, b_modifica, b_exclui})
        b->SetEnabled(altera_distribuicao);
    }
  } else {
    if (!nota) RG_Origem_->SetEnabled(true);
    for (TControl* c : std::initializer_list<TControl*>{
             DBEdit15_, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7,
             DBEdit2, b_Fornecedor, AdrockDBCalcEdit4, DBComboBox1, DBDateEdit4_})
      c->SetEnabled(true);
    mostraNota(true);
  }
  const bool replica = NumeroDe(LeConfiguracao("utiliza_replicacao_dados")) == 1;
  DBEdit20_->SetEnabled(!replica);
  DBEdit20_->SetReadOnly(replica);
  b_Empresa_->SetEnabled(!replica);
}

void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle() {
  const bool replica = NumeroDe(LeConfiguracao("utiliza_replicacao_dados")) == 1;
  DBEdit20_->SetEnabled(!replica);
  b_Empresa_->SetEnabled(!replica);
  const bool nota = DaNotaEntrada();
  const std::initializer_list<TControl*> cobranca{
      DBEdit4,  b_indice, dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8, DBEdit9, DBEdit16,
      DBEdit10, DBEdit11, DBEdit14,    b_Banco,    dbEdtTaxaBoleto};
  if (AtivaOuDesativa) {
    DBEdit13->SetEnabled(true);
    B_Local->SetEnabled(true);
    if (!nota) {
      RG_Origem_->SetEnabled(true);
      B_Novo->SetVisible(true);
      Novo1->SetEnabled(true);
    }
    for (TControl* c : {b_adiciona, b_modifica, b_exclui}) c->SetEnabled(true);
    for (TControl* c : cobranca) c->SetEnabled(true);
    DBEdit1->SetEnabled(true);
    DBMemo1->SetReadOnly(false);
    DBEdit_PagFor->SetReadOnly(false);
    return;
  }
  DBEdit13->SetEnabled(false);
  B_Local->SetEnabled(false);
  if (!nota) RG_Origem_->SetEnabled(false);
  for (TControl* c : {b_adiciona, b_modifica, b_exclui}) c->SetEnabled(altera_distribuicao);
  B_Novo->SetEnabled(false);
  Novo1->SetEnabled(false);
  for (TControl* c : cobranca) c->SetEnabled(false);
  for (TControl* c : std::initializer_list<TControl*>{
           DBEdit15_, B_Especie, DBEdit2, b_Fornecedor, DBDateEdit1_, DBDateEdit2, DBDateEdit3,
           DBEdit7, AdrockDBCalcEdit4, DBComboBox1, DBDateEdit4_, DBEdit1})
    c->SetEnabled(false);
  DBMemo1->SetReadOnly(true);
  DBEdit_PagFor->SetReadOnly(true);
}

void TF_Titulo_Pagar_Detalhe::Pinta() {
  for (TWinControl* c : std::initializer_list<TWinControl*>{
           DBEdit20_, DBEdit15_, DBEdit1, DBDateEdit1_, DBDateEdit2, DBDateEdit3, DBEdit7, DBEdit2,
           DBEdit4})
    c->SetColor(c->Enabled() ? clWhite : clBtnFace);
}

void TF_Titulo_Pagar_Detalhe::AplicaLocalCobrancaUsuario() {
  if (Txt("ORIGEM") != "M") return;
  auto q = ConsultaPagar(
      "SELECT P.CODIGO_EMPRESA_LOCAL, E.RAZAO_SOCIAL FROM ZELTA_FIN.PARAMETRO_LOCAL_COBRANCA P"
      "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA_LOCAL"
      " WHERE P.CODIGO_EMPRESA = :E AND UPPER(P.USUARIO) = UPPER(TRIM(USER))",
      {{"E", Campo("CODIGO_EMPRESA")}});
  if (q->IsEmpty()) {
    HabilitaCampo(DBEdit13, 1);
    B_Local->SetEnabled(true);
    return;
  }
  if (Titulo().State() == data::dsInsert || Num("CODIGO_EMPRESA_LOCAL") == 0) {
    if (!Editando()) Titulo().Edit();
    Define("CODIGO_EMPRESA_LOCAL", q->Fields()[0]->Value());
    Define("RAZAO_SOCIAL_LOCAL", q->Fields()[1]->Value());
  }
  HabilitaCampo(DBEdit13, 0);
  B_Local->SetEnabled(false);
}

void TF_Titulo_Pagar_Detalhe::AjustaDataEmissao() {
  const bool habilita = lista_.habilitarDataEmissao(Titulo());
  DBDateEdit1_->SetEnabled(habilita);
  DBDateEdit1_->SetColor(habilita ? clWhite : clBtnFace);
}

void TF_Titulo_Pagar_Detalhe::MostraOrdemVenda() {
  auto q = ConsultaPagar(
      "SELECT COUNT(*) FROM ZELTA_FIN.TRANSACAO_TITULO_PAGAR TTP"
      "  JOIN ZELTA_FIN.TRANSACAO_RECEBER_PAGAR TRP ON TRP.ID_TRANSACAO = TTP.ID_TRANSACAO"
      "  JOIN ZELTA_FIN.RECEBIMENTO_FATURA RF"
      "    ON RF.SEQUENCIAL_RECEBIMENTO_FATURA = TRP.SEQUENCIAL_RECEBIMENTO_FATURA"
      "  JOIN ZELTA_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_TITULO_RECEBER = RF.SEQUENCIAL_TITULO_RECEBER"
      " WHERE TTP.SEQUENCIAL_TITULO_PAGAR = :T AND TTP.TIPO_BAIXA = 'CD' AND TR.CODIGO_CLIENTE = :F",
      {{"T", Campo("SEQUENCIAL_TITULO_PAGAR")}, {"F", Campo("CODIGO_FORNECEDOR")}});
  pnlOrdemVenda->SetVisible(NumeroDe(q->Fields()[0]->Value()) > 0);
}

// ------------------------------------------------------------------------------ save and close

void TF_Titulo_Pagar_Detalhe::Gravar(data::TQuery& query) {
  try {
    if (query.Editing()) query.Post();
    query.ApplyUpdates();
    if (&query == &Titulo()) AplicaRemocaoNotas();
    query.CommitUpdates();
    if (!query.Editing()) query.Edit();
  } catch (...) {
    if (query.Active() && !query.Editing() && !query.IsEmpty()) query.Edit();
    throw;
  }
  if (&query == &Titulo()) {
    valorGravado_ = Num("VALOR");
    RemocaoNotasGravada();
  }
}

void TF_Titulo_Pagar_Detalhe::Grava() {
  // Every save passes here, the close's "Sim" and the instalments' too: none stores a title
  // the clerk could not have saved with "Grava".
  if (Editando()) {
    Titulo().UpdateRecord();
    ChecaObrigatorios();
  }
  TF_DetailGrid2::Grava();
  RemocaoNotasGravada();
}

void TF_Titulo_Pagar_Detalhe::ChecaObrigatorios() {
  if (Txt("NUMERO_TITULO").empty()) {
    MessageDlg("Numero do Titulo Precisa Ser Preenchido !", mtError, {mbOK});
    rtl::Abort();
  }
  if (Txt("CODIGO_ESPECIE").empty()) {
    MessageDlg("Espécie de Título não permitida para o usuário! Por favor, verifique!", mtError,
               {mbOK});
    rtl::Abort();
  }
  // A payable without a due date is paid on no day and counted in no cash flow.
  if (Campo("DATA_VENCIMENTO").IsNull()) {
    PageControl1->SetActivePage(TabDocumento);
    Recusa(DBDateEdit3, "Atenção! Informe a data de vencimento! ", mtInformation);
  }
}

void TF_Titulo_Pagar_Detalhe::RemocaoNotasGravada() {
  if (!removeNotas_) return;
  removeNotas_ = false;
  Q_NotaEntrada->Close();
  Q_NotaEntrada->ParamByName("CHAVE")->SetValue(Campo("SEQUENCIAL_TITULO_PAGAR"));
  Q_NotaEntrada->Open();
}

void TF_Titulo_Pagar_Detalhe::B_GravaClick(TObject* Sender) {
  // The tool button takes no focus: what the clerk typed into the field she is in counts.
  if (Editando()) Titulo().UpdateRecord();
  ChecaObrigatorios();
  if (!Editando()) Titulo().Edit();
  if (lista_.utiliza_devolucao == 1) {
    ExecutaOnExit();
    Gravar(Titulo());
    Close();
    return;
  }
  TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Titulo_Pagar_Detalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  data::TQuery& t = Titulo();
  if (lista_.utiliza_devolucao == 1) {
    if (Editando()) t.UpdateRecord();
    if ((t.UpdatesPending() || RegistroAlterado(&t)) &&
        MessageDlg("Dados alterados. Deseja gravar o registro?", mtConfirmation,
                   {mbYes, mbNo}) == mrYes) {
      if (Editando()) t.Post();
      t.ApplyUpdates();
      AplicaRemocaoNotas();
      RemocaoNotasGravada();
    }
  } else {
    TF_DetailGrid2::FormClose(Sender, Action);
    if (Action == caNone) return;
  }
  if (AtivaOuDesativa) {
    try {
      if (!DaNotaEntrada()) Verifica_Rateio();
      if (gerou_parcela == 1) {
        data::TQuery& q = *lista_.Q_TituloPagar;
        q.Close();
        q.ParamByName("CHAVE")->SetAsFloat(0);
        lista_.CheckBox1->SetChecked(true);
        lista_.CheckBox2->SetChecked(false);
        lista_.CheckBox3->SetChecked(false);
        lista_.ComboBox1->SetItemIndex(0);
        lista_.ComboBox2->SetItemIndex(0);
        lista_.Word_Search->SetText(numero);
        lista_.B_PesquisaClick(lista_.B_Pesquisa);
      }
      // The minimum term counts only while changes are still pending after the question.
      if (t.Active() && !t.IsEmpty() && (t.UpdatesPending() || RegistroAlterado(&t))) {
        auto p = ConsultaPagar(
            "SELECT NVL(P.DIAS_MINIMO_VENCIMENTO, 0) MINIMO, P.ID_PARAMETRO"
            "  FROM ZELTA_FIN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :E",
            {{"E", Campo("CODIGO_EMPRESA_LOCAL")}});
        double minimo = p->IsEmpty() ? 0 : NumeroDe(p->Fields()[0]->Value());
        const double dias = p->IsEmpty() ? 0
                                         : std::floor(Num("DATA_VENCIMENTO")) -
                                               std::floor(Num("DATA_EMISSAO"));
        auto e = ConsultaPagar(
            "SELECT NVL(MIN(PE.DIAS_MINIMO_VENCIMENTO), -1) FROM ZELTA_FIN.PARAMETROS_EMPENHO PE"
            "  JOIN ZELTA_FIN.PARAMETROS P ON P.ID_PARAMETRO = PE.ID_PARAMETRO"
            " WHERE P.CODIGO_EMPRESA = :E AND PE.CODIGO_EMPENHO IN (SELECT C.CODIGO_EMPENHO"
            "   FROM ZELTA_FIN.CUSTO_TITULO_PAGAR C WHERE C.SEQUENCIAL_TITULO_PAGAR = :T)",
            {{"E", Campo("CODIGO_EMPRESA")}, {"T", Campo("SEQUENCIAL_TITULO_PAGAR")}});
        const double porEmpenho = NumeroDe(e->Fields()[0]->Value());
        if (porEmpenho >= 0) minimo = porEmpenho;
        const bool destino =
            !ConsultaPagar("SELECT 1 FROM ZELTA_FIN.ITEM_CONVERSAO_PAGAR"
                           " WHERE SEQUENCIAL_TITULO_DESTINO = :T",
                           {{"T", Campo("SEQUENCIAL_TITULO_PAGAR")}})
                 ->IsEmpty();
        if (minimo > 0 && dias < minimo && !destino) {
          MessageDlg(kMensagemPrazo + rtl::FloatToStr(minimo) + " dias!", mtInformation, {mbOK});
          PageControl1->SetActivePage(TabDocumento);
          if (DBDateEdit2->CanFocus()) DBDateEdit2->SetFocus();
          Action = caNone;
          return;
        }
      }
    } catch (const rtl::EAbort&) {
      Action = caNone;
      return;
    }
  }
  if (Editando()) t.Cancel();
}

// ------------------------------------------------------------------------------ tabs

void TF_Titulo_Pagar_Detalhe::PageControl1Change(TObject*) {
  TTabSheet* aba = PageControl1->ActivePage();
  if (aba == TabDistribuicao) {
    GeraCustoTituloPagar();
  } else if (aba == TabModalidade) {
    AbreModalidades();
  } else if (aba == TabHistoricoPagamento) {
    const rtl::Variant moeda = Campo("CODIGO_INDICE");
    const bool estrangeira =
        !moeda.IsNull() && moeda.AsFloat() != NumeroDe(LeConfiguracao("MOEDA_NACIONAL"));
    MostraPaineisMoeda(estrangeira);
    if (estrangeira) lblMoedaEstrangeira->SetCaption(CifraMoeda(moeda));
    if (Num("VALOR_ABERTO") == 0 && Editando()) Define("COTACAO_HOJE", 0.0);
  } else if (aba == TabFavorecido) {
    TabFavorecidoShow();
  } else if (aba == TabAnexos) {
    tabAnexosShow();
  }
}

// ------------------------------------------------------------------------------ refresh

void TF_Titulo_Pagar_Detalhe::RecarregaTituloPagar() {
  data::TQuery& t = Titulo();
  // The stored row's values replace the cached ones: nothing is applied, so nothing is written.
  try {
    auto q = ConsultaPagar(
        "SELECT T.*, E.CODIGO_ESPECIE,"
        " ZELTA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE))"
        " + 0 VALOR_LIQUIDO,"
        " ZELTA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE))"
        " + 0 VALOR_ATUALIZADO"
        "  FROM ZELTA_FIN.TITULO_PAGAR T"
        "  LEFT JOIN ZELTA_FIN.ESPECIE_TITULO E"
        "    ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"
        " WHERE T.SEQUENCIAL_TITULO_PAGAR = :T",
        {{"T", Campo("SEQUENCIAL_TITULO_PAGAR")}});
    if (!q->IsEmpty()) {
      const bool editava = Editando();
      if (!editava) t.Edit();
      for (int i = 0; i < q->FieldCount(); ++i) {
        data::TField* origem = q->Fields()[i];
        if (data::TField* destino = t.FindField(origem->FieldName()))
          destino->SetValue(origem->Value());
      }
      // The stored row passed its checks when it was written; the refresh only shows it.
      auto antesGravar = std::move(t.BeforePost);
      auto depoisGravar = std::move(t.AfterPost);
      t.BeforePost = nullptr;
      t.AfterPost = nullptr;
      try {
        t.Post();
      } catch (...) {
        t.BeforePost = std::move(antesGravar);
        t.AfterPost = std::move(depoisGravar);
        throw;
      }
      t.BeforePost = std::move(antesGravar);
      t.AfterPost = std::move(depoisGravar);
      t.CommitUpdates();
      if (editava) t.Edit();
    }
  } catch (...) {
    AbreCusto();
    throw;
  }
  AbreCusto();
  if (!DaNotaEntrada()) {
    RG_Origem_->SetEnabled(false);
    CamposBasicos(false);
    const std::string origem = Txt("ORIGEM");
    const bool nota = origem == "M" || origem == "T" || origem == "A";
    Label32->SetVisible(nota);
    TabNotaEntrada->SetTabVisible(nota);
  }
}

// ------------------------------------------------------------------------------ instalments

void TF_Titulo_Pagar_Detalhe::b_parcelaClick(TObject*) {
  if (Campo("VALOR").IsNull()) {
    MessageDlg("Valor deve ser digitado !", mtError, {mbOK});
    if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
    return;
  }
  GeraCustoTituloPagar();
  if (AtivaOuDesativa && Campo("DATA_BAIXA").IsNull() && Editando()) {
    if (lista_.utiliza_devolucao == 1) Gravar(Titulo());
    else Grava();
  }
  F_Parcelas->Prepara(Num("VALOR"), Campo("DATA_VENCIMENTO_ORIGINAL"));
  F_Parcelas->ShowModal();
  const double chave =
      F_Parcelas->v_new_sequencial != 0 ? F_Parcelas->v_new_sequencial : Num("SEQUENCIAL_TITULO_PAGAR");
  if (F_Parcelas->v_new_sequencial != 0) numero = F_Parcelas->v_numero_titulo;
  data::TQuery& t = Titulo();
  if (Editando()) t.Cancel();
  t.Close();
  if (!lista_.sql_titulo_pagar.empty()) t.SetSQLText(lista_.sql_titulo_pagar);
  t.ParamByName("EMPRESA")->SetAsFloat(0);
  t.ParamByName("USUARIO")->SetAsString(UsuarioAtual());
  t.ParamByName("CHAVE")->SetAsFloat(chave);
  for (const char* f : {"ABERTO", "LIQUIDADO", "VENCIDO"}) t.ParamByName(f)->SetAsString("S");
  t.Open();
  if (!t.IsEmpty()) t.Edit();
  AbreCusto();
  PageControl1->SetActivePage(TabDocumento);
  if (DBDateEdit2->CanFocus()) DBDateEdit2->SetFocus();
  gerou_parcela = 1;
}
