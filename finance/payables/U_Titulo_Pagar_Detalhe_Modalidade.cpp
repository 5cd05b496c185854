#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <algorithm>

#include "finance/payables/CodBarFebraban.h"
#include "finance/payables/ConsultaPagar.h"
#include "finance/payables/DetalhePagarApoio.h"
#include "finance/payables/RegrasModalidade.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using namespace detalhe_pagar;
using namespace modalidade_pagar;

namespace {

constexpr const char* kTiposChave[] = {"Telefone", "E-mail", "CPF/CNPJ", "Chave Aleatória"};
constexpr const char* kTiposConta[] = {"Conta Corrente", "Conta Pagamento", "Conta Poupança"};
struct TServico {
  const char* valor;
  const char* legenda;
};
constexpr TServico kServicosItau[] = {
    {"10", "Dividendos"}, {"15", "Debêntures"}, {"20", "Fornecedores"}, {"22", "Tributos"},
    {"30", "Salários"}, {"40", "Fundos De Investimentos"}, {"50", "Sinistros De Seguros"},
    {"60", "Despesas Viajante Em Trânsito"}, {"80", "Representantes Autorizados"},
    {"90", "Benefícios"}, {"98", "Diversos"}};
constexpr TServico kServicosCnab[] = {
    {"01", "Crédito em Conta"},
    {"02", "Pagamento de Aluguel/Condomínio"},
    {"03", "Pagamento de Duplicata/Títulos"},
    {"04", "Pagamento de Dividendos"},
    {"05", "Pagamento de Mensalidade Escolar"},
    {"06", "Pagamento de Salários"},
    {"07", "Pagamento a Fornecedores"},
    {"08", "Operações de Câmbios/Fundos/Bolsa de Valores"},
    {"09", "Repasse de Arrecadação/Pagamento de Tributos"},
    {"10", "Transferência Internacional em Real"},
    {"11", "DOC para Poupança"},
    {"12", "DOC para Depósito Judicial"},
    {"13", "Outros"},
    {"16", "Pagamento de bolsa auxílio"},
    {"17", "Remuneração à cooperado"},
    {"18", "Pagamento de honorários"},
    {"19", "Pagamento de prebenda (Remuneração a padres e sacerdotes)"}};

const char* kCamposConta[] = {"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR",
                              "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
                              "DIGITO_CONTA_FORNECEDOR"};

TDBRadioGroup* Grupo(TForm* dono, TWinControl* pai, const std::string& nome,
                     data::TDataSource* ds, const char* campo, const char* legenda, int x, int y,
                     int largura, int altura, std::initializer_list<std::pair<const char*, const char*>> itens,
                     int colunas = 1) {
  auto* g = controles::Ligado<TDBRadioGroup>(dono, pai, nome, ds, campo, x, y, largura, altura);
  g->SetCaption(legenda);
  g->SetColumns(colunas);
  for (auto [valor, texto] : itens) {
    g->Items()->Add(texto);
    g->Values.Add(valor);
  }
  return g;
}

TPanel* Painel(TForm* dono, TWinControl* pai, const std::string& nome, int x, int y, int l, int a) {
  auto* p = new TPanel(dono);
  p->SetName(nome);
  p->SetParent(pai);
  p->SetCaption("");
  p->SetBevelOuter(bvNone);
  p->SetBounds(x, y, l, a);
  return p;
}

}  // namespace

// ------------------------------------------------------------------------------ creation

TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(
    TComponent* AOwner, TF_Titulo_Pagar_Detalhe& detalhe)
    : TF_DetailGrid2(AOwner), detalhe_(detalhe) {
  SetName("F_Titulo_Pagar_Detalhe_Modalidade");
  SetCaption("Modalidade de Pagamento");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(780);
  SetClientHeight(620);
  data::TDataSource* ds = detalhe.DS_Titulo_Modalidade;
  B_AtualizaCadForn = new TSpeedButton(this);
  B_AtualizaCadForn->SetName("B_AtualizaCadForn");
  B_AtualizaCadForn->SetParent(Panel_ToolBar);
  B_AtualizaCadForn->SetCaption("&Atualizar Fornecedor");
  B_AtualizaCadForn->SetHint("Atualizar dados de conta corrente no cadastro do fornecedor");
  B_AtualizaCadForn->SetBounds(260, 4, 150, 30);
  B_AtualizaCadForn->OnClick = [this](TObject* s) { B_AtualizaCadFornClick(s); };
  B_Leitor = new TSpeedButton(this);
  B_Leitor->SetName("B_Leitor");
  B_Leitor->SetParent(Panel_ToolBar);
  B_Leitor->SetCaption("&Leitor");
  B_Leitor->SetBounds(414, 4, 80, 30);
  B_Leitor->SetHint("Possibilita configurar o Dispositivo Óptico (Leitor CodBar)");
  B_Leitor->SetShowHint(true);
  B_Leitor->OnClick = [this](TObject*) { B_LeitorClick(); };

  pnlBanco = Painel(this, this, "pnlBanco", 0, 40, 780, 34);
  controles::Rotulo(this, pnlBanco, "lblBancoModalidade", "Banco", 8, 9, 60);
  dbeBancoModalidade = controles::Ligado<TDBEdit>(this, pnlBanco, "dbeBancoModalidade", ds,
                                                  "CODIGO_BANCO_MODALIDADE", 70, 6, 60);
  txtBancoModalidade = controles::Ligado<TDBText>(this, pnlBanco, "txtBancoModalidade", ds,
                                                  "BANCO_MODALIDADE", 140, 9, 300, 16);
  PageControl1 = new TPageControl(this);
  PageControl1->SetName("PageControl1");
  PageControl1->SetParent(this);
  PageControl1->SetBounds(0, 76, 780, 544);
  PageControl1->OnChange = [this](TObject*) { ConfiguraTelaModalidade(); };
  auto lista = [this](const char* nome, const char* sql) {
    auto* q = Own<data::TQuery>(this, nome, "TQuery", &Database1());
    q->SetSQLText(sql);
    return q;
  };
  Q_ModalidadePagFor = lista(
      "Q_ModalidadePagFor",
      "SELECT MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, CODIGO_BANCO, TIPO, EVIAR_OBSERVACAO"
      "  FROM ZELTA_FIN.V_DESCRICAO_MODALIDADE_PAGTO WHERE CODIGO_BANCO = :codigo_banco"
      " ORDER BY DESCRICAO_MODALIDADE");
  Q_FinalidadeDocPagto = lista(
      "Q_FinalidadeDocPagto",
      "SELECT FINALIDADE_DOC, DESCRICAO_FINALIDADE_DOC, CODIGO_BANCO"
      "  FROM ZELTA_FIN.V_FINALIDADE_DOC_PAGTO WHERE CODIGO_BANCO = :codigo_banco");
  Q_CompTipoServicoPagto = lista(
      "Q_CompTipoServicoPagto",
      "SELECT COMP_TIPO_SERVICO, DESCRICAO_COMP_TIPO_SERVICO, CODIGO_BANCO"
      "  FROM ZELTA_FIN.V_COMP_TIPO_SERVICO_PAGTO WHERE CODIGO_BANCO = :codigo_banco");
  Q_FinalidadeTedPagto = lista(
      "Q_FinalidadeTedPagto",
      "SELECT FINALIDADE_TED, DESCRICAO_FINALIDADE_TED, CODIGO_BANCO"
      "  FROM ZELTA_FIN.V_FINALIDADE_TED_PAGTO WHERE CODIGO_BANCO = :codigo_banco");
  auto fonte = [this](const char* nome, data::TQuery* q) {
    auto* d = Own<data::TDataSource>(this, nome, "TDataSource");
    d->SetDataSet(q);
    return d;
  };
  DS_FinalidadeDocPagto = fonte("DS_FinalidadeDocPagto", Q_FinalidadeDocPagto);
  DS_CompTipoServicoPagto = fonte("DS_CompTipoServicoPagto", Q_CompTipoServicoPagto);
  DS_FinalidadeTedPagto = fonte("DS_FinalidadeTedPagto", Q_FinalidadeTedPagto);
  bancos.reserve(AbasBancos().size());
  for (const TAbaBanco& a : AbasBancos()) MontaBanco(a);
  MontaCodBarBoleto();
  MontaLeitorCodBar();
  MontaConsultas();
  FirstTabField = dbeBancoModalidade;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaBanco(const TAbaBanco& aba) {
  data::TDataSource* ds = detalhe_.DS_Titulo_Modalidade;
  TControlesBanco b;
  b.aba = &aba;
  const std::string n = aba.nome;
  b.tab = new TTabSheet(this);
  b.tab->SetName(n);
  b.tab->SetPageControl(PageControl1);
  b.tab->SetCaption(aba.legenda);
  TPanel* topo = Painel(this, b.tab, "pnlTopo" + n, 0, 0, 772, 34);
  controles::Rotulo(this, topo, "lblForma" + n, "Forma de Lançamento", 8, 9, 130);
  std::string combo = "dbFormaLancamento" + n;
  if (aba.banco == 237 && aba.leiaute == lqPagfor) combo = "DBComboBox1";
  if (aba.banco == 399) combo = "DBComboBox2";
  b.forma = controles::Ligado<TDBComboBox>(this, topo, combo, ds, "DESCRICAO_MODALIDADE", 140, 6,
                                           400);
  b.forma->SetStyle(csDropDownList);
  for (const TFormaLancamento* f : FormasDoBanco(aba.banco, aba.leiaute))
    b.forma->Items()->Add(f->legenda);
  controles::Rotulo(this, topo, "lblValor" + n, "Valor", 560, 9, 40);
  b.valor = controles::Ligado<TDBEdit>(this, topo, "dbeValor" + n, ds, "VALOR", 600, 6, 110);
  b.favorecido = Painel(this, b.tab, "pnlFavorecido" + n, 0, 36, 772, 88);
  controles::Rotulo(this, b.favorecido, "lblFavorecido" + n, "Favorecido", 8, 7, 80);
  controles::Ligado<TDBEdit>(this, b.favorecido, "dbeFavorecido" + n, ds, "RAZAO_SOCIAL_FAVORECIDO",
                             90, 4, 450);
  b.dadosFavorecido = Painel(this, b.favorecido, "pnlDadosFavorecido" + n, 0, 30, 772, 56);
  Grupo(this, b.dadosFavorecido, "rgTipoPessoa" + n, ds, "TIPO_PESSOA_FAVORECIDO", "Pessoa", 90, 0,
        190, 54, {{"F", "Física"}, {"J", "Jurídica"}}, 2);
  controles::Rotulo(this, b.dadosFavorecido, "lblCnpjCpf" + n, "CNPJ/CPF", 290, 17, 70);
  controles::Ligado<TDBEdit>(this, b.dadosFavorecido, "dbeCnpjCpf" + n, ds, "CNPJ_CPF_FAVORECIDO",
                             360, 14, 180);
  b.paginas = new TPageControl(this);
  b.paginas->SetName(aba.banco == 237 && aba.leiaute == lqPagfor ? std::string("PageControl2")
                                                                 : "pgFormaLanc" + n);
  b.paginas->SetParent(b.tab);
  b.paginas->SetBounds(0, 126, 772, 386);
  std::vector<TPagina> paginas;
  switch (aba.banco) {
    case 237:
      paginas = aba.leiaute == lqPagfor
                    ? std::vector{pgCredito, pgDoc, pgTerceiro, pgChequeOp, pgDda}
                    : std::vector{pgCredito, pgLiquidacao, pgTributo, pgIpva, pgContas, pgPix};
      break;
    case 1: case 409: paginas = {pgCredito, pgLiquidacao, pgTributo}; break;
    case 33: case 356: paginas = {pgCredito, pgLiquidacao, pgTributo, pgIpva, pgContas}; break;
    case 341: paginas = {pgCredito, pgLiquidacao, pgTributo, pgIpva, pgPix}; break;
    case 399: case 745: case 422: paginas = {pgCredito, pgLiquidacao}; break;
    case 637: paginas = {pgCredito, pgLiquidacao, pgContas, pgTributo, pgPix}; break;
    default: paginas = {pgCredito, pgLiquidacao, pgContas, pgTributo}; break;
  }
  for (TPagina p : paginas) {
    auto* t = new TTabSheet(this);
    t->SetName("Tab" + std::to_string(static_cast<int>(p)) + n);
    t->SetPageControl(b.paginas);
    t->SetCaption(LegendaPagina(p));
    b.pagina[p] = t;
  }
  // The supplier's account on the credit page (and Pagfor's DOC page shares it).
  TTabSheet* credito = b.pagina[pgCredito];
  auto rotulo = [&](TWinControl* pai, const std::string& nome, const char* texto, int x, int y,
                    int l = 110) { controles::Rotulo(this, pai, nome + n, texto, x, y, l); };
  rotulo(credito, "lblBancoForn", "Banco Fornecedor", 8, 11);
  b.bancoFornecedor = controles::Ligado<TDBEdit>(this, credito, "dbeCodBancoForn" + n, ds,
                                                 "CODIGO_BANCO_FORNECEDOR", 120, 8, 60);
  b.pesquisaBanco = controles::Pesquisa(this, credito, "psqBanco" + n, 182, 8);
  // The supplier-bank look-up comes with the bank look-ups; the code stays plain until then.
  MarcaIndisponivel(b.pesquisaBanco);
  controles::Ligado<TDBText>(this, credito, "txtBancoCredito" + n, ds, "BANCO_CREDITO", 210, 11,
                             300, 16);
  rotulo(credito, "lblAgencia", "Agência", 8, 41);
  b.agencia = controles::Ligado<TDBEdit>(this, credito, "dbeAgencia" + n, ds,
                                         "CODIGO_AGENCIA_FORNECEDOR", 120, 38, 70);
  b.digitoAgencia = controles::Ligado<TDBEdit>(this, credito, "dbeDigitoAgencia" + n, ds,
                                               "DIGITO_AGENCIA_FORNECEDOR", 194, 38, 30);
  rotulo(credito, "lblConta", "Conta Corrente", 8, 71);
  b.conta = controles::Ligado<TDBEdit>(this, credito, "dbeConta" + n, ds,
                                       "CONTA_CORRENTE_FORNECEDOR", 120, 68, 110);
  b.digitoConta = controles::Ligado<TDBEdit>(this, credito, "dbeDigitoConta" + n, ds,
                                             "DIGITO_CONTA_FORNECEDOR", 234, 68, 30);
  TTabSheet* liquidacao = b.pagina.count(pgLiquidacao) ? b.pagina[pgLiquidacao]
                          : b.pagina.count(pgTerceiro) ? b.pagina[pgTerceiro]
                                                       : nullptr;
  if (liquidacao) {
    rotulo(liquidacao, "lblBancoBoleto", "Banco", 8, 11);
    b.bancoBoleto = controles::Ligado<TDBEdit>(this, liquidacao, "dbeBancoBoleto" + n, ds,
                                               "CODIGO_BANCO_FORNECEDOR", 120, 8, 60);
    b.lblCodBarBoleto = controles::Rotulo(this, liquidacao, "lblCodBarBoleto" + n,
                                          "Código de Barra", 8, 41, 110);
    controles::Ligado<TDBEdit>(this, liquidacao, "dbeCodBarBoleto" + n, ds, "CODIGO_BARRA_BOLETO",
                               120, 38, 420);
    rotulo(liquidacao, "lblValorBoleto", "Valor Documento", 8, 71);
    controles::Ligado<TDBEdit>(this, liquidacao, "dbeValorBoleto" + n, ds, "VALOR_DOCUMENTO", 120,
                               68, 110);
  }
  if (b.pagina.count(pgContas)) {
    TTabSheet* p = b.pagina[pgContas];
    rotulo(p, "lblCodBarContas", "Código de Barra", 8, 11);
    b.codBarContas = controles::Ligado<TDBEdit>(this, p, "dbeCodBarContas" + n, ds,
                                                "CODIGO_BARRA_BOLETO", 120, 8, 420);
    rotulo(p, "lblVencContas", "Vencimento", 8, 41);
    b.vencContas = controles::Ligado<TDBDateEdit>(this, p, "dbdVencContas" + n, ds,
                                                  "DATA_VENCIMENTO_BOLETO", 120, 38, 110);
    rotulo(p, "lblPagtoContas", "Pagamento", 8, 71);
    controles::Ligado<TDBDateEdit>(this, p, "dbdPagtoContas" + n, ds, "DATA_PAGAMENTO_BOLETO", 120,
                                   68, 110);
  }
  if (b.pagina.count(pgTributo)) MontaTributo(b, b.pagina[pgTributo]);
  if ((aba.banco == 1 || aba.banco == 356) && liquidacao) {
    b.fgts = controles::Ligado<TDBCheckBox>(this, liquidacao, "ckPagFGTS" + n, ds,
                                            "PAGAMENTO_FGTS", 300, 8, 200);
    b.fgts->SetCaption("Pagamento de FGTS");
    b.fgts->ValueChecked = "1";
    b.fgts->ValueUnchecked = "0";
    b.fgts->OnClick = [this](TObject*) { PagamentoFgtsClick(); };
  }
  if (aba.banco == 341 || (aba.banco == 237 && aba.leiaute == lqCnab240)) {
    b.servicoCredito = controles::Ligado<TDBRadioGroup>(this, credito, "rgTipoServico" + n, ds,
                                                        "FINALIDADE_DOC", 8, 100, 756, 130);
    b.servicoCredito->SetCaption("Tipo do Serviço");
    b.servicoCredito->SetColumns(3);
    for (const TItemServico* i : ItensServico(aba.banco)) {
      b.servicoCredito->Items()->Add(i->legenda);
      b.servicoCredito->Values.Add(i->valor);
    }
  }
  for (TPagina t : {pgTributo, pgIpva}) {
    if (!b.pagina.count(t)) continue;
    TTabSheet* p = b.pagina[t];
    rotulo(p, "lblContribuinte" + std::to_string(t), "Contribuinte", 8, 11);
    controles::Ligado<TDBEdit>(this, p, "dbeIdContribuinte" + std::to_string(t) + n, ds,
                               "ID_CONTRIBUINTE", 120, 8, 160);
    rotulo(p, "lblNomeContribuinte" + std::to_string(t), "Nome", 8, 41);
    controles::Ligado<TDBEdit>(this, p, "dbeNomeContribuinte" + std::to_string(t) + n, ds,
                               "NOME_CONTRIBUINTE", 120, 38, 420);
    rotulo(p, "lblReceita" + std::to_string(t), "Código Receita", 8, 71);
    controles::Ligado<TDBEdit>(this, p, "dbeReceita" + std::to_string(t) + n, ds,
                               "CODIGO_RECEITA_TRIBUTO", 120, 68, 80);
  }
  if (b.pagina.count(pgPix)) MontaPix(b, b.pagina[pgPix], false);
  if (aba.banco == 237 && aba.leiaute == lqPagfor) {
    DBComboBox1 = b.forma;
    TTabSheet* doc = b.pagina[pgDoc];
    AdrockRadioGroup2 = Grupo(this, doc, "AdrockRadioGroup2", ds, "CAMPO_LIVRE", "Tipo DOC/TED", 8,
                              8, 300, 54, {{"C", "Outra titularidade"}, {"D", "Mesma titularidade"}},
                              2);
    rotulo(credito, "lblHoraConsultaSaldo", "Hora Consulta Saldo", 300, 41, 130);
    edtHoraConsultaSaldo = controles::Ligado<TDBEdit>(this, credito, "edtHoraConsultaSaldo", ds,
                                                      "HORA_CONSULTA_SALDO", 432, 38, 80);
    rgTipoDocumento = Grupo(this, credito, "rgTipoDocumento", ds, "TIPO_DOCUMENTO",
                            "Tipo Documento", 8, 100, 560, 80,
                            {{"01", "Nota Fiscal/Fatura"}, {"02", "Fatura"}, {"03", "Nota Fiscal"},
                             {"04", "Duplicata"}, {"05", "Outros"}},
                            3);
    TTabSheet* cheque = b.pagina[pgChequeOp];
    rotulo(cheque, "lblInstrucao", "Instrução", 8, 11);
    edtInstrucao = controles::Ligado<TDBEdit>(this, cheque, "edtInstrucao", ds, "INSTRUCAO", 120, 8,
                                              300);
    b.forma->OnChange = [this](TObject* s) { DBComboBox1Change(s); };
  } else if (aba.banco == 399) {
    DBComboBox2 = b.forma;
    pnlInssHSBC = Painel(this, credito, "pnlInssHSBC", 300, 60, 460, 30);
    controles::Rotulo(this, pnlInssHSBC, "lblInssHSBC", "Código Pagamento INSS", 0, 7, 150);
    controles::Ligado<TDBEdit>(this, pnlInssHSBC, "dbeInssHSBC", ds, "CODIGO_PARAMETRO_PAG_INSS",
                               150, 4, 80);
    b.forma->OnChange = [this](TObject* s) { DBComboBox2Change(s); };
  } else {
    const std::size_t indice = bancos.size();
    b.forma->OnChange = [this, indice](TObject*) { FormaLancamentoChange(bancos[indice]); };
  }
  if (aba.banco == 237 && aba.leiaute == lqPagfor) {
    // Only a mouse choice changes these two combos.
    b.forma->OnKeyDown = [](TObject*, Word& Key, TShiftState) { Key = 0; };
    b.forma->OnKeyPress = [](TObject*, char16_t& Key) { Key = 0; };
  }
  if (aba.banco == 399) {
    b.forma->OnKeyDown = [](TObject*, Word& Key, TShiftState) { Key = 0; };
    b.forma->OnKeyPress = [](TObject*, char16_t& Key) { Key = 0; };
  }
  if (aba.banco == 41) {
    rgpBanrisulCamaraCompensacao =
        Grupo(this, credito, "rgpBanrisulCamaraCompensacao", ds, "CODIGO_COMPENSACAO",
              "Câmara de Compensação", 8, 100, 300, 54,
              {{"700", "DOC"}, {"018", "TED"}, {"009", "PIX"}}, 3);
    rgpBanrisulCamaraCompensacao->OnClick = [this](TObject*) { rgpBanrisulCamaraCompensacaoClick(); };
    pnlBanrisulPix = Painel(this, credito, "pnlBanrisulPix", 0, 192, 772, 160);
    MontaPix(b, nullptr, true);
  }
  if (aba.banco == 422) {
    pnlSafraCamaraCompensacao = Painel(this, credito, "pnlSafraCamaraCompensacao", 300, 100, 320, 58);
    rgpSafraCamaraCompensacao =
        Grupo(this, pnlSafraCamaraCompensacao, "rgpSafraCamaraCompensacao", ds,
              "CODIGO_COMPENSACAO", "Câmara de Compensação", 0, 0, 300, 54,
              {{"01", "DOC"}, {"02", "TED"}, {"03", "CC"}}, 3);
  }
  if (aba.banco == 637 || aba.banco == 756) {
    auto* g = Grupo(this, credito, aba.banco == 637 ? "rgpSofisaCamaraCompensacao" : "cxDBRadioGroup28",
                    ds, "CODIGO_COMPENSACAO", "Câmara de Compensação", 8, 100, 300, 54,
                    {{"700", "DOC"}, {"018", "TED"}}, 2);
    (aba.banco == 637 ? rgpSofisaCamaraCompensacao : cxDBRadioGroup28) = g;
  }
  if (aba.banco == 33) {
    pnlObservacao = Painel(this, b.tab, "pnlObservacao", 560, 36, 210, 62);
    controles::Rotulo(this, pnlObservacao, "lblObservacao", "Observação Pagamento Eletrônico", 0, 2,
                      210);
    controles::Ligado<TDBText>(this, pnlObservacao, "txtObservacao", detalhe_.DS_TituloPagar,
                               "OBSERVACAO_PAGFOR", 0, 22, 210, 36);
    pnlTipoContaSantander = Painel(this, credito, "pnlTipoContaSantander", 300, 8, 300, 58);
    Grupo(this, pnlTipoContaSantander, "rgTipoContaSantander", ds, "TIPO_CONTA", "Tipo Conta", 0,
          0, 290, 54, {{"CC", "Conta Corrente"}, {"PP", "Poupança"}}, 2);
    pnlCamaraSantander = Painel(this, credito, "pnlCamaraSantander", 8, 100, 600, 58);
    Grupo(this, pnlCamaraSantander, "rgCamaraCompensacaoSantander", ds, "CODIGO_COMPENSACAO",
          "Câmara de Compensação", 0, 0, 590, 54,
          {{"700", "DOC"}, {"018", "TED CIP"}, {"810", "TED STR"}, {"888", "TED CIP ou STR"}}, 4);
    pnlTipoServicoSantander = Painel(this, credito, "pnlTipoServicoSantander", 8, 164, 600, 30);
    controles::Rotulo(this, pnlTipoServicoSantander, "lblTipoServicoSantander", "Tipo Serviço", 0,
                      5, 110);
    controles::Ligado<TDBEdit>(this, pnlTipoServicoSantander, "dbeTipoServicoSantander", ds,
                               "FINALIDADE_DOC", 112, 2, 60);
  }
  if (aba.banco == 745) {
    pnlFilialCCCtb = Painel(this, credito, "pnlFilialCCCtb", 300, 8, 300, 30);
    controles::Rotulo(this, pnlFilialCCCtb, "lblFilialCtb", "Filial", 0, 5, 60);
    controles::Ligado<TDBEdit>(this, pnlFilialCCCtb, "dbeFilialCitiBank", ds, "CODIGO_FILIAL", 62,
                               2, 80);
  }
  if (aba.banco == 356) {
    pnlParcelaIpvaReal = Painel(this, b.pagina[pgIpva], "pnlParcelaIpvaReal", 8, 100, 400, 30);
    controles::Rotulo(this, pnlParcelaIpvaReal, "lblParcelaIpvaReal", "N° Parcela", 0, 5, 110);
    controles::Ligado<TDBEdit>(this, pnlParcelaIpvaReal, "dbeParcelaIpvaReal", ds,
                               "NUMERO_PARCELA_NOTIFICACAO", 112, 2, 40);
  }
  if (aba.banco == 409) {
    rgCamaraCompensacaoUnb = Grupo(this, credito, "rgCamaraCompensacaoUnb", ds, "CODIGO_COMPENSACAO",
                                   "Câmara de Compensação", 300, 8, 400, 54,
                                   {{"5", "DOC"}, {"7", "TED"}, {"8", "TED Especial"}}, 3);
    rgTipoServicoUnb = Grupo(this, credito, "rgTipoServicoUnb", ds, "FINALIDADE_DOC",
                             "Tipo Serviço", 8, 100, 600, 80,
                             {{"1", "Salários"}, {"2", "Fornecedores"}, {"3", "Terceiros"},
                              {"4", "Serviços"}, {"7", "Ordem de Pagamento"},
                              {"8", "Cheque Administrativo"}},
                             3);
  }
  if (aba.banco == 341) {
    pnlPagadorItau = Painel(this, liquidacao, "pnlPagadorItau", 0, 100, 772, 60);
    controles::Rotulo(this, pnlPagadorItau, "lblPagadorItau", "Pagador", 8, 7, 100);
    controles::Ligado<TDBEdit>(this, pnlPagadorItau, "dbePagadorItau", ds, "RAZAO_SOCIAL_PAGADOR",
                               120, 4, 420);
  }
  MontaComplementos(b, credito, liquidacao);
  bancos.push_back(b);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaComplementos(TControlesBanco& b, TTabSheet* credito,
                                                          TTabSheet* liquidacao) {
  data::TDataSource* ds = detalhe_.DS_Titulo_Modalidade;
  const TAbaBanco& aba = *b.aba;
  const std::string n = aba.nome;
  const bool pagfor = aba.banco == 237 && aba.leiaute == lqPagfor;
  const std::size_t indice = bancos.size();
  auto layout = [&](TWinControl* pai, const std::string& nome) {
    auto* g = new TRadioGroup(this);
    g->SetName(nome + n);
    g->SetParent(pai);
    g->SetCaption(" Tipo Lay-Out ");
    g->SetBounds(548, 2, 210, 74);
    g->Items()->Add("Código de Barra");
    g->Items()->Add("Linha Digitável");
    g->SetItemIndex(0);
    return g;
  };
  // The slip page: barcode or typeable line, and its service type.
  if (liquidacao && !pagfor) {
    b.leiauteBoleto = layout(liquidacao, "rgTipoLayout");
    b.leiauteBoleto->OnClick = [this, indice](TObject*) { LeiauteBoletoClick(bancos[indice]); };
    if (!ItensServico(aba.banco, "dup").empty()) {
      b.servicoBoleto = controles::Ligado<TDBRadioGroup>(this, liquidacao, "rgTipoServicoDup" + n,
                                                         ds, "FINALIDADE_DOC", 8, 170, 600, 54);
      b.servicoBoleto->SetCaption("Tipo do Serviço");
      b.servicoBoleto->SetColumns(3);
      for (const TItemServico* i : ItensServico(aba.banco, "dup")) {
        b.servicoBoleto->Items()->Add(i->legenda);
        b.servicoBoleto->Values.Add(i->valor);
      }
    }
  }
  // Bills and taxes: the four blocks of the typeable line and the value read from them.
  if (b.pagina.count(pgContas)) {
    TTabSheet* p = b.pagina[pgContas];
    controles::Rotulo(this, p, "lblLinhaContas" + n, "Linha Digitável", 8, 101, 110);
    for (int i = 0; i < 4; ++i)
      b.blocosContas[i] = controles::Ligado<TDBEdit>(
          this, p, "dbeBloco" + std::to_string(i + 1) + "Contas" + n, ds,
          ("LINHA_DIGITAVEL_BLOCO" + std::to_string(i + 1)).c_str(), 120 + i * 105, 98, 100);
    controles::Rotulo(this, p, "lblValorContas" + n, "Valor", 8, 131, 110);
    b.valorContas = controles::Ligado<TDBEdit>(this, p, "dbeValorContas" + n, ds, "VALOR", 120,
                                               128, 110);
    if (aba.banco == 41 || aba.banco == 637 || aba.banco == 756) {
      b.fgtsContas = controles::Ligado<TDBCheckBox>(this, p, "ckPagFGTSContas" + n, ds,
                                                    "PAGAMENTO_FGTS", 8, 160, 200);
      b.fgtsContas->SetCaption("Pagamento de FGTS");
      b.fgtsContas->ValueChecked = "1";
      b.fgtsContas->ValueUnchecked = "0";
      b.fgtsContas->OnClick = [this](TObject*) { PagamentoFgtsClick(); };
      struct Campo {
        const char* campo;
        const char* legenda;
        int x, largura;
      };
      for (const Campo& c : {Campo{"ID_FGTS", "Identificador FGTS", 8, 160},
                             Campo{"NUMERO_LACRE_CONECT_SOCIAL", "Lacre Conect. Social", 300, 80},
                             Campo{"DIGITO_LACRE_CONECT_SOCIAL", "Dígito", 540, 30}}) {
        controles::Rotulo(this, p, std::string("lbl") + c.campo + n, c.legenda, c.x, 193,
                          c.x == 540 ? 50 : 120);
        controles::Ligado<TDBEdit>(this, p, std::string("dbe") + c.campo + n, ds, c.campo,
                                   c.x + (c.x == 540 ? 54 : 124), 190, c.largura);
      }
    }
    const bool coleta = aba.banco == 33 || aba.banco == 41 || aba.banco == 237 ||
                        aba.banco == 637 || aba.banco == 756;
    if (coleta) {
      b.codBarContas->OnExit = [this, indice](TObject*) { CodBarContasExit(bancos[indice]); };
      for (int i = 0; i < 4; ++i) {
        b.blocosContas[i]->SetMaxLength(12);
        b.blocosContas[i]->OnExit = [this, indice, i](TObject*) {
          BlocoContasExit(bancos[indice], i);
        };
      }
    }
    if (aba.banco == 41 || aba.banco == 637) {
      b.limpaBlocosContas = new TSpeedButton(this);
      b.limpaBlocosContas->SetName("btnLimpaLinhaDigitavel" + n);
      b.limpaBlocosContas->SetParent(p);
      b.limpaBlocosContas->SetCaption("Limpar");
      b.limpaBlocosContas->SetHint("Limpar a linha digitável");
      b.limpaBlocosContas->SetBounds(545, 97, 60, 26);
      b.limpaBlocosContas->OnClick = [this, indice](TObject*) {
        LimpaLinhaDigitavelClick(bancos[indice]);
      };
    }
    b.leiauteContas = layout(p, "RdGTipoLayoutTributos");
    b.leiauteContas->OnClick = [this, indice](TObject*) {
      if (&bancos[indice] != BancoAtual()) return;
      HabilitaCodBarLinhaDigitavel(bancos[indice].leiauteContas->ItemIndex() == 1 ? "L" : "B");
    };
  }
  if (liquidacao && (aba.banco == 41 || aba.banco == 422 || aba.banco == 637 || aba.banco == 756)) {
    b.lblNomeBancoBoleto = controles::Rotulo(this, liquidacao, "lblNomeBancoBoleto" + n, "", 190,
                                             11, 340);
    b.lblTipoCodBar = controles::Rotulo(this, liquidacao, "lblTipoCodBar" + n, "", 240, 71, 300);
  }
  // Banco do Brasil: the credit page's service type sits in a panel of its own.
  if (aba.banco == 1) {
    pnlTipoServPagBB = Painel(this, credito, "pnlTipoServPagBB", 8, 100, 600, 58);
    b.servicoCredito = controles::Ligado<TDBRadioGroup>(this, pnlTipoServPagBB, "rgTipoServicoBB",
                                                        ds, "FINALIDADE_DOC", 0, 0, 590, 54);
    b.servicoCredito->SetCaption("Tipo do Serviço");
    b.servicoCredito->SetColumns(3);
    for (const TItemServico* i : ItensServico(1)) {
      b.servicoCredito->Items()->Add(i->legenda);
      b.servicoCredito->Values.Add(i->valor);
    }
  }
  // The listed banks' service type, its complement and the TED purpose.
  if (aba.banco == 41 || aba.banco == 637 || aba.banco == 756) {
    struct Lista {
      TDBLookupComboBox* TControlesBanco::*membro;
      const char* nome;
      const char* legenda;
      data::TDataSource* fonte;
      const char* campo;
      const char* descricao;
    };
    const Lista listas[] = {
        {&TControlesBanco::finalidadeDoc, "dlcFinalidadeDoc", "Tipo Serviço", DS_FinalidadeDocPagto,
         "FINALIDADE_DOC", "DESCRICAO_FINALIDADE_DOC"},
        {&TControlesBanco::compTipoServico, "dlcCompTipoServico", "Complemento",
         DS_CompTipoServicoPagto, "COMP_TIPO_SERVICO", "DESCRICAO_COMP_TIPO_SERVICO"},
        {&TControlesBanco::finalidadeTed, "dlcFinalidadeTed", "Finalidade TED",
         DS_FinalidadeTedPagto, "FINALIDADE_TED", "DESCRICAO_FINALIDADE_TED"}};
    int y = 100;
    for (const Lista& l : listas) {
      controles::Rotulo(this, credito, std::string("lbl") + l.nome + n, l.legenda, 320, y + 3, 110);
      auto* c = controles::Ligado<TDBLookupComboBox>(this, credito, l.nome + n, ds, l.campo, 432,
                                                     y, 330);
      c->SetListSource(l.fonte);
      c->KeyField = l.campo;
      c->ListField = l.descricao;
      b.*l.membro = c;
      y += 30;
    }
  }
  if (pagfor) {
    TTabSheet* doc = b.pagina[pgDoc];
    AdrockRadioGroup3 = Grupo(
        this, doc, "AdrockRadioGroup3", ds, "FINALIDADE_DOC", "Finalidade", 8, 66, 756, 120,
        {{"1", "Crédito em Conta Corrente"}, {"2", "Pagamento de Aluguel/Condomínio"},
         {"3", "Pagamento de Duplicata/Títulos"}, {"4", "Pagamento de Dividendos"},
         {"5", "Pagamento de Mensalidade Escolar"}, {"6", "Pagamento de Salários"},
         {"7", "Pagamento a Fornecedores/Honorários"}, {"8", "Operações de Câmbio/Fundos/Bolsa"},
         {"9", "Repasse de Arrecadação/Tributos"}, {"10", "Transferência Internacional em Real"},
         {"11", "DOC para Poupança"}, {"12", "DOC para Depósito Judicial"}, {"13", "Outros"},
         {"14", "Pagamento de Bolsa Auxílio"}, {"99", "Diversos"}},
        3);
    AdrockRadioGroup4 = Grupo(this, doc, "AdrockRadioGroup4", ds, "FINALIDADE_DOC", "Finalidade",
                              8, 66, 756, 54,
                              {{"1", "Crédito em Conta Corrente"},
                               {"12", "DOC para Depósito Judicial"}},
                              2);
    AdrockRadioGroup4->SetVisible(false);
    AdrockDBRadioGroup1 = Grupo(
        this, doc, "AdrockDBRadioGroup1", ds, "TIPO_CONTA", "Tipo de Conta", 8, 192, 756, 80,
        {{"01", "Conta Corrente Individual"}, {"02", "Conta Poupança Individual"},
         {"03", "Conta Depósito Judicial Individual"}, {"11", "Conta Corrente Conjunta"},
         {"12", "Conta Poupança Conjunta"}, {"13", "Conta Depósito Judicial Conjunta"}},
        3);
    AdrockRadioGroup2->OnClick = [this](TObject*) { AdrockRadioGroup2Click(); };
    AdrockRadioGroup2->OnExit = [this](TObject*) { AdrockRadioGroup2Exit(); };
    AdrockRadioGroup3->OnExit = [this](TObject*) { AdrockRadioGroup3Exit(); };
    TTabSheet* dda = b.pagina[pgDda];
    cxDBRadioGroup10 = Grupo(
        this, dda, "cxDBRadioGroup10", ds, "TIPO_CONTA", "Tipo de Conta", 8, 4, 756, 80,
        {{"01", "Conta Corrente Individual"}, {"02", "Conta Poupança Individual"},
         {"03", "Conta Depósito Judicial Individual"}, {"11", "Conta Corrente Conjunta"},
         {"12", "Conta Poupança Conjunta"}, {"13", "Conta Depósito Judicial Conjunta"}},
        3);
    cxDBRadioGroup18 = Grupo(this, dda, "cxDBRadioGroup18", ds, "TIPO_DOCUMENTO",
                             "Tipo Documento", 8, 90, 756, 54,
                             {{"01", "Nota Fiscal/Fatura"}, {"02", "Fatura"}, {"03", "Nota Fiscal"},
                              {"04", "Duplicata"}, {"05", "Outros"}},
                             5);
    cxDBRadioGroup10->OnExit = [this](TObject*) { cxDBRadioGroup10Exit(); };
    // The tracked slip's own data, when another bank issued it.
    Panel14 = Painel(this, dda, "Panel14", 0, 150, 772, 100);
    struct Campo {
      const char* campo;
      const char* legenda;
      int x, y, largura;
    };
    for (const Campo& c : {Campo{"MOEDA", "Moeda", 8, 4, 60},
                           Campo{"DIGITO_CODIGO_BARRA", "Dígito Cód. Barra", 390, 4, 40},
                           Campo{"CAMPO_LIVRE", "Campo Livre", 8, 34, 250},
                           Campo{"RECONHECIMENTO_DIVIDA", "Reconhecimento Dívida", 8, 64, 120},
                           Campo{"CODIGO_MOTIVO_ALEGACAO", "Motivo Alegação", 390, 64, 120}}) {
      controles::Rotulo(this, Panel14, std::string("lbl") + c.campo, c.legenda, c.x, c.y + 3, 140);
      controles::Ligado<TDBEdit>(this, Panel14, std::string("dbe") + c.campo, ds, c.campo,
                                 c.x + 144, c.y, c.largura);
    }
  }
  if (aba.banco == 399) {
    AdrockDBRadioGroup6 = Grupo(this, credito, "AdrockDBRadioGroup6", ds, "TIPO_CONTA",
                                "Tipo de Conta", 8, 100, 280, 54,
                                {{"1", "Conta Corrente"}, {"2", "Conta Poupança"}}, 2);
    AdrockDBRadioGroup6->OnExit = [this](TObject*) { AdrockDBRadioGroup6Exit(); };
  }
  if (aba.banco == 422) {
    auto tipos = [&](TWinControl* pai, const std::string& nome, int y) {
      return Grupo(this, pai, nome, ds, "TIPO_DOCUMENTO", "Tipo Documento", 8, y, 756, 54,
                   {{"DUP", "Duplicata"}, {"NF", "Nota Fiscal"}, {"REC", "Recibo"},
                    {"NFF", "Nota Fiscal/Fatura"}, {"BLQ", "Bloqueto"}, {"OUT", "Outros"},
                    {"NP", "Nota Promissória"}},
                   7);
    };
    auto ocorrencias = [&](TWinControl* pai, const std::string& nome, int y) {
      return Grupo(this, pai, nome, ds, "INDICATIVO_FORMA_PAGAMENTO", "Código Ocorrência", 8, y,
                   756, 54,
                   {{"01", "Inclusão"}, {"02", "Alteração"}, {"03", "Exclusão"},
                    {"04", "Autorização"}, {"05", "Bloqueio"}, {"06", "Desbloqueio"}},
                   6);
    };
    rgSafraTipoDocumento = tipos(credito, "rgSafraTipoDocumento", 164);
    rgSafraCodigoOcorrencia = ocorrencias(credito, "rgSafraCodigoOcorrencia", 224);
    rgSafraTipoDocumentoTT = tipos(liquidacao, "rgSafraTipoDocumentoTT", 100);
    rgSafraCodigoOcorrenciaTT = ocorrencias(liquidacao, "rgSafraCodigoOcorrenciaTT", 160);
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaTributo(TControlesBanco& b, TTabSheet* pagina) {
  data::TDataSource* ds = detalhe_.DS_Titulo_Modalidade;
  const std::string n = b.aba->nome;
  int i = 0;
  for (const TPainelTributo& p : PaineisTributo()) {
    const int x = i % 2 == 0 ? 8 : 390, y = 100 + (i / 2) * 30;
    TPanel* painel = Painel(this, pagina, std::string("pnl_") + p.chave + n, x, y, 376, 28);
    TLabel* rotulo = controles::Rotulo(this, painel, std::string("lbl_") + p.chave + n, p.legenda,
                                       0, 5, 200);
    auto* edit = controles::Ligado<TDBEdit>(this, painel, std::string("dbe_") + p.chave + n, ds,
                                            p.campo, 204, 2, 160);
    if (std::string(p.chave) == "periodo") {
      b.lblExercicio = rotulo;
      b.edtExercicio = edit;
    }
    b.paineisTributo[p.chave] = painel;
    ++i;
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PagamentoFgtsClick() {
  if (!Editando()) return;
  if (Inserindo() && Num("PAGAMENTO_FGTS") == 1) Define("TIPO_CONTRIBUINTE", std::string("2"));
  ConfiguraTelaModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaPix(TControlesBanco& b, TTabSheet* pagina,
                                                  bool banrisul) {
  data::TDataSource* ds = detalhe_.DS_Titulo_Modalidade;
  TWinControl* pai = banrisul ? static_cast<TWinControl*>(pnlBanrisulPix) : pagina;
  const std::string n = b.aba->nome;
  b.tipoChave = Grupo(this, pai, "rgTipoChave" + n, ds, "TIPO_CHAVE", "Tipo Chave", 8, 4, 600,
                      54,
                      {{"01", kTiposChave[0]}, {"02", kTiposChave[1]}, {"03", kTiposChave[2]},
                       {"04", kTiposChave[3]}},
                      5);
  if (banrisul) {
    b.tipoChave->Items()->Add("Dados Bancários");
    b.tipoChave->Values.Add("05");
    b.tipoChave->ItemsChanged();
  }
  controles::Rotulo(this, pai, "lblChavePix" + n, "Chave PIX", 8, 67, 100);
  b.chave = controles::Ligado<TDBMemo>(this, pai, "memoChave" + n, ds, "CHAVE_PIX", 120, 64, 440, 24);
  b.chave->WantReturns = false;
  b.tipoConta = Grupo(this, pai, "rgTipoConta" + n, ds, "TIPO_CONTA", "Tipo Conta", 8, 94, 600, 54,
                      {{"01", kTiposConta[0]}, {"02", kTiposConta[1]}, {"03", kTiposConta[2]}}, 3);
  if (!banrisul) {
    controles::Rotulo(this, pai, "lblQRCode" + n, "Pix QR-CODE", 8, 157, 100);
    b.qrcode = controles::Ligado<TDBMemo>(this, pai, "memoQRCode" + n, ds, "PIX_QRCODE", 120, 154,
                                          440, 40);
    const bool itau = b.aba->banco == 341;
    b.servico = controles::Ligado<TDBRadioGroup>(this, pai, "rgServicoPix" + n, ds, "FINALIDADE_DOC",
                                                 8, 198, 756, 156);
    b.servico->SetCaption(itau ? "Tipo do Serviço" : "Tipo do Pagamento");
    auto adiciona = [&](const auto& lista) {
      for (const TServico& s : lista) {
        b.servico->Items()->Add(s.legenda);
        b.servico->Values.Add(s.valor);
      }
    };
    if (itau)
      adiciona(kServicosItau);
    else
      adiciona(kServicosCnab);
    b.servico->SetColumns(3);
    b.servico->ItemsChanged();
  }
  const std::size_t indice = bancos.size();
  b.tipoChave->OnClick = [this, indice, banrisul](TObject*) {
    TipoChavePixChange(bancos[indice]);
    if (banrisul) ckb_Banrisul_tipo_chave_pixClick();
  };
  b.chave->OnKeyPress = [this, indice](TObject*, char16_t& Key) {
    ChavePixKeyPress(bancos[indice], Key);
  };
  b.chave->OnExit = [this, indice](TObject*) { ChavePixExit(bancos[indice]); };
}

// ------------------------------------------------------------------------------ record helpers

data::TQuery& TF_Titulo_Pagar_Detalhe_Modalidade::Linha() const {
  return *detalhe_.Q_Titulo_Modalidade;
}
bool TF_Titulo_Pagar_Detalhe_Modalidade::Inserindo() const {
  return Linha().State() == data::dsInsert;
}
bool TF_Titulo_Pagar_Detalhe_Modalidade::Editando() const {
  return Linha().Active() && Linha().Editing();
}
rtl::Variant TF_Titulo_Pagar_Detalhe_Modalidade::Valor(const char* campo) const {
  return Linha().FieldByName(campo)->Value();
}
std::string TF_Titulo_Pagar_Detalhe_Modalidade::Txt(const char* campo) const {
  return TextoDe(Valor(campo));
}
double TF_Titulo_Pagar_Detalhe_Modalidade::Num(const char* campo) const {
  return NumeroDe(Valor(campo));
}
void TF_Titulo_Pagar_Detalhe_Modalidade::Define(const char* campo, const rtl::Variant& valor) {
  if (!Editando()) Linha().Edit();
  Linha().FieldByName(campo)->SetValue(valor);
}

TControlesBanco* TF_Titulo_Pagar_Detalhe_Modalidade::Banco(int banco, int leiaute) {
  for (TControlesBanco& b : bancos)
    if (b.aba->banco == banco && (leiaute == lqQualquer || b.aba->leiaute == lqQualquer ||
                                  b.aba->leiaute == leiaute))
      return &b;
  return nullptr;
}

TControlesBanco* TF_Titulo_Pagar_Detalhe_Modalidade::BancoAtual() {
  if (!Linha().Active()) return nullptr;
  const int banco = static_cast<int>(Num("CODIGO_BANCO_MODALIDADE"));
  return Banco(banco, banco == 237 ? (leiaute_pagfor == "CNAB 240" ? lqCnab240 : lqPagfor)
                                   : lqQualquer);
}

TWinControl* TF_Titulo_Pagar_Detalhe_Modalidade::ValorBradesco() {
  TControlesBanco* b = Banco(237, lqPagfor);
  return b && b->valor->CanFocus() ? b->valor : nullptr;
}
TWinControl* TF_Titulo_Pagar_Detalhe_Modalidade::ComboBradesco() {
  return DBComboBox1 && DBComboBox1->CanFocus() ? DBComboBox1 : nullptr;
}

// ------------------------------------------------------------------------------ show

void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow(TObject* Sender) {
  TF_Titulo_Pagar& lista = detalhe_.Lista();
  data::TQuery& titulo = *lista.Q_TituloPagar;
  // Nothing is carried from the row shown before.
  HabilitaControles(PageControl1, true);
  for (TControl* c : AllControls(this)) {
    if (auto* e = dynamic_cast<TDBEdit*>(c)) {
      if (e->ReadOnly()) HabilitaCampo(e, 1);
    } else if (auto* g = dynamic_cast<TDBRadioGroup*>(c)) {
      g->SetReadOnly(false);
    }
  }
  for (TControl* c : {static_cast<TControl*>(dbeBancoModalidade), static_cast<TControl*>(B_Grava),
                      static_cast<TControl*>(B_AtualizaCadForn)})
    c->SetEnabled(true);
  // 1 to 3.
  FirstTabField = dbeBancoModalidade;
  MainTable = &Linha();
  B_Novo->SetEnabled(lista.utiliza_devolucao != 1);
  if (Linha().State() == data::dsEdit) leiaute_pagfor = Txt("LEIAUTE_PAGFOR");
  else if (Inserindo()) leiaute_pagfor = TextoDe(BuscaValor("ZELTA_FIN.BANCO", "LEIAUTE_PAGFOR",
                                                            "CODIGO_BANCO",
                                                            Valor("CODIGO_BANCO_MODALIDADE")));
  // The layout below checks the slip bank: the row's own bank keeps the row's barcode type.
  NovoCodBanco = Num("CODIGO_BANCO_FORNECEDOR");
  // 4 to 6.
  if (pnlPagadorItau) pnlPagadorItau->SetVisible(false);
  IniciaCodBarBoleto();
  B_Leitor->SetEnabled(true);
  ConfiguraLeitorCodBar();
  // The layout runs again below (11): its bank checks, and their messages, once.
  adiaChecasBanco_ = true;
  try {
    MostraTabBanco();
  } catch (...) {
    adiaChecasBanco_ = false;
    throw;
  }
  adiaChecasBanco_ = false;
  TF_DetailGrid2::FormShow(Sender);
  // 10. The Pagfor and HSBC pages follow the stored code.
  const std::string codigo = Txt("MODALIDADE_PAGAMENTO");
  TControlesBanco* atual = BancoAtual();
  if (atual && atual->aba->banco == 237 && atual->aba->leiaute == lqPagfor) {
    if (edtInstrucao && Editando()) Define("INSTRUCAO", rtl::Variant());
  } else if (atual && atual->aba->banco == 399) {
    for (const TFormaLancamento* f : FormasDoBanco(399, lqQualquer))
      if (f->codigo == codigo) PaginaHSBC(*atual, f->item);
  }
  // 11.
  if (TControlesBanco* cnab = Banco(237, lqCnab240)) cnab->pagina[pgPix]->SetTabVisible(false);
  SetaModalidadeBancoBrasil();
  ConfiguraTelaModalidade();
  // 12. A new row takes the supplier's register where it has nothing.
  if (Inserindo()) {
    try {
      const char* registro[] = {"CODIGO_BANCO", "CODIGO_AGENCIA", "DIGITO_AGENCIA",
                                "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_CORRENTE"};
      for (int i = 0; i < 5; ++i)
        if (Txt(kCamposConta[i]).empty())
          Define(kCamposConta[i], BuscaValor("ZELTA_MAT.FORNECEDOR", registro[i],
                                             "CODIGO_FORNECEDOR",
                                             titulo.FieldByName("CODIGO_FORNECEDOR")->Value()));
    } catch (const std::exception&) {
    }
  }
  // 13. PIX rows carry no account; a transfer by key no QR code, a QR code no key.
  const std::string cod = Txt("MODALIDADE_PAGAMENTO");
  if (Editando() && (cod == "45" || (cod == "47" && Linha().State() == data::dsEdit))) {
    for (const char* c : kCamposConta) Define(c, rtl::Variant());
    Define("BANCO_CREDITO", rtl::Variant());
    if (cod == "45") Define("PIX_QRCODE", rtl::Variant());
    if (cod == "47") {
      Define("TIPO_CHAVE", rtl::Variant());
      Define("CHAVE_PIX", rtl::Variant());
    }
  }
  // 14.
  const rtl::Variant favorecido = titulo.FieldByName("CODIGO_FAVORECIDO")->Value();
  B_AtualizaCadForn->SetEnabled(NumeroDe(favorecido) == 0);
  // 16. A closed inbound invoice's title is read-only.
  if (detalhe_.v_nota_entrada_fechado) {
    HabilitaControles(PageControl1, false);
    for (TControl* c : {static_cast<TControl*>(dbeBancoModalidade), static_cast<TControl*>(B_Novo),
                        static_cast<TControl*>(B_Grava), static_cast<TControl*>(B_AtualizaCadForn),
                        static_cast<TControl*>(B_Leitor)})
      c->SetEnabled(false);
  }
  // 17. The payee's account comes from the payee's register.
  if (NumeroDe(favorecido) > 0) {
    for (TControlesBanco& b : bancos) b.pesquisaBanco->SetEnabled(false);
    for (TControl* c : AllControls(this)) {
      if (auto* e = dynamic_cast<TDBEdit*>(c)) {
        const std::string& f = e->DataField();
        for (const char* campo :
             {"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
              "DIGITO_CONTA_FORNECEDOR", "RAZAO_SOCIAL_FAVORECIDO", "CONTA_CORRENTE_FORNECEDOR",
              "CNPJ_CPF_FAVORECIDO"})
          if (f == campo) e->SetReadOnly(true);
        if (e->ReadOnly()) e->SetColor(clBtnFace);
      } else if (auto* g = dynamic_cast<TDBRadioGroup*>(c)) {
        if (g->DataField() == "TIPO_PESSOA_FAVORECIDO") g->SetReadOnly(true);
      }
    }
  }
  // 18.
  NovoCodBanco = Num("CODIGO_BANCO_FORNECEDOR");
  MostraNomesConsultas();
}

// ------------------------------------------------------------------------------ layout

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco() {
  const bool aberta = Linha().Active();
  const int banco = aberta ? static_cast<int>(Num("CODIGO_BANCO_MODALIDADE")) : 0;
  const TAbaBanco* aba = aberta ? AbaDoBanco(banco, leiaute_pagfor) : nullptr;
  for (TControlesBanco& b : bancos) {
    b.tab->SetTabVisible(b.aba == aba);
    if (b.aba == aba) PageControl1->SetActivePage(b.tab);
  }
  V_ModalidadePagamento.clear();
  if (banco == 41 || banco == 422 || banco == 637 || banco == 756) AbreListasModalidadeBanco();
  ConfiguraTelaModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraTelaModalidade() {
  if (TControlesBanco* cnab = Banco(237, lqCnab240)) cnab->pagina[pgPix]->SetTabVisible(false);
  if (pnlObservacao) pnlObservacao->SetVisible(false);
  TControlesBanco* b = BancoAtual();
  if (b) {
    const std::string codigo = Txt("MODALIDADE_PAGAMENTO");
    const int banco = b->aba->banco;
    if (banco == 237 && b->aba->leiaute == lqPagfor) {
      PaginaPagfor(*b, codigo);
    } else if (banco != 399) {
      if (const TLeiautePagina* l = LeiauteDaModalidade(banco, b->aba->leiaute, codigo)) {
        TTabSheet* alvo = b->pagina.count(l->pagina) ? b->pagina[l->pagina] : nullptr;
        const bool pix = l->pagina == pgPix;
        for (auto& [tipo, pagina] : b->pagina) {
          // The PIX forms hide the settlement and tax pages but leave the credit page to the
          // entry-form choice.
          if (pix && tipo == pgCredito) continue;
          pagina->SetTabVisible(pagina == alvo);
        }
        if (alvo) b->paginas->SetActivePage(alvo);
        b->favorecido->SetVisible(l->favorecido);
        b->dadosFavorecido->SetVisible(l->dadosFavorecido);
        if (alvo && l->legenda) alvo->SetCaption(l->legenda);
        if (banco == 33) {
          std::string texto = b->forma->Text();
          if (texto.empty()) texto = Txt("DESCRICAO_MODALIDADE");
          if (alvo && (l->pagina == pgTributo || l->pagina == pgIpva))
            alvo->SetCaption("Tributos e Impostos SEM código de barras - " + texto);
          else if (alvo)
            alvo->SetCaption(texto);
        }
        AposModalidade(*b, l, codigo);
        if (pix && b->tipoChave) {
          const bool chave = codigo == "45";
          b->tipoChave->SetEnabled(chave);
          b->chave->SetEnabled(chave);
          if (b->qrcode) b->qrcode->SetEnabled(!chave);
          if (b->servico && Editando()) Define("FINALIDADE_DOC", std::string(banco == 341 ? "20" : "01"));
        }
      }
      if (!LeiauteDaModalidade(banco, b->aba->leiaute, codigo)) {
        AposModalidade(*b, nullptr, codigo);
        // The listed banks show no page until an entry form is chosen.
        if (banco == 41 || banco == 422 || banco == 637 || banco == 756)
          for (auto& [tipo, pagina] : b->pagina) pagina->SetTabVisible(false);
      }
      switch (banco) {
        case 41: ConfiguraTelaBanrisul(); LimpaCamposBanrisul(); break;
        case 422: ConfiguraTelaSafra(); LimpaCamposSafra(); break;
        case 637: ConfiguraTelaSofisa(); LimpaCamposSofisa(); break;
        case 756: ConfiguraTelaSicoob(); LimpaCamposSicoob(); break;
        default: break;
      }
      // After every code: the account fields of the cheque and payment-order forms stay shut.
      const bool conta = codigo != "02" && codigo != "10";
      if (banco == 1 || banco == 341 || banco == 237 || banco == 356)
        for (TDBEdit* e : {b->agencia, b->digitoAgencia, b->conta, b->digitoConta})
          e->SetEnabled(banco == 356 ? (e == b->agencia || e == b->digitoAgencia || conta) : conta);
      if (banco == 1) b->bancoFornecedor->SetEnabled(codigo != "10");
      if (banco == 356) {
        b->bancoFornecedor->SetEnabled(codigo != "01");
        pnlParcelaIpvaReal->SetVisible(codigo != "27");
      }
      if (banco == 33) {
        const bool observacao =
            codigo == "01" || codigo == "03" || codigo == "05" || codigo == "10" || codigo == "20";
        pnlObservacao->SetVisible(observacao);
        if (observacao || codigo == "35") {
          pnlTipoContaSantander->SetVisible(codigo == "03");
          pnlCamaraSantander->SetVisible(codigo == "03");
          pnlTipoServicoSantander->SetVisible(true);
        }
        const bool semFavorecido =
            NumeroDe(detalhe_.Lista().Q_TituloPagar->FieldByName("CODIGO_FAVORECIDO")->Value()) == 0;
        b->bancoFornecedor->SetEnabled(codigo != "01" && semFavorecido);
        b->pesquisaBanco->SetEnabled(codigo != "01" && semFavorecido);
      }
      if (banco == 745) {
        pnlFilialCCCtb->SetVisible(codigo == "073");
        if (lblFilialCitiBank && b->pagina[pgCredito]->TabVisible()) dbeFilialCitiBankExit();
      }
      if (banco == 409) {
        rgCamaraCompensacaoUnb->SetItemEnabled(2, codigo == "01");
        for (int i = 0; i < 4; ++i)
          rgTipoServicoUnb->SetItemEnabled(i, codigo == "01" || codigo == "02");
        for (int i = 4; i < 6; ++i)
          rgTipoServicoUnb->SetItemEnabled(i, codigo == "04" || codigo.empty());
      }
    }
  }
  PadroesFavorecido();
  AjustaConsultas();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AposModalidade(TControlesBanco& b,
                                                        const TLeiautePagina* l,
                                                        const std::string& codigo) {
  const int banco = b.aba->banco;
  if (l && l->paineis && !b.paineisTributo.empty())
    for (auto& [chave, painel] : b.paineisTributo)
      painel->SetVisible((std::string(",") + l->paineis + ",").find("," + chave + ",") !=
                         std::string::npos);
  if (l && l->exercicio && b.lblExercicio) b.lblExercicio->SetCaption(l->exercicio);
  if (l && l->tamanhoExercicio && b.edtExercicio) b.edtExercicio->SetMaxLength(l->tamanhoExercicio);
  if (b.servicoBoleto) {
    const auto itens = ItensServico(banco, "dup");
    for (std::size_t i = 0; i < itens.size(); ++i)
      b.servicoBoleto->SetItemEnabled(static_cast<int>(i),
                                      ItemServicoHabilitado(*itens[i], codigo));
    b.servicoBoleto->SetEnabled(GrupoServicoHabilitado(banco, "dup", codigo));
  }
  if (banco == 1) pnlTipoServPagBB->SetVisible(codigo != "04");
  // Bills and taxes: Santander and Bradesco start by the barcode, the listed banks by their
  // page's own choice.
  if (l && l->pagina == pgContas && b.leiauteContas) {
    if (banco == 33 || banco == 237)
      HabilitaCodBarLinhaDigitavel("B");
    else
      HabilitaCodBarLinhaDigitavel(b.leiauteContas->ItemIndex() == 1 ? "L" : "B");
  }
  // A bill that pays FGTS shows the tax page too, with its FGTS panel alone.
  if (b.fgts) {
    b.fgts->SetVisible(codigo == "11");
    if (codigo == "11") {
      const bool fgts = Num("PAGAMENTO_FGTS") == 1;
      b.pagina[pgTributo]->SetTabVisible(fgts);
      for (auto& [chave, painel] : b.paineisTributo) painel->SetVisible(fgts && chave == "fgts");
      if (!fgts && Editando() && Txt("FINALIDADE_DOC") != "98")
        Define("FINALIDADE_DOC", std::string("98"));
    }
  }
  if (b.servicoCredito) {
    const auto itens = ItensServico(banco);
    for (std::size_t i = 0; i < itens.size(); ++i)
      b.servicoCredito->SetItemEnabled(static_cast<int>(i),
                                       ItemServicoHabilitado(*itens[i], codigo));
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PaginaPagfor(TControlesBanco& b, const std::string& codigo) {
  const TLeiautePagina* l = LeiauteDaModalidade(237, lqPagfor, codigo);
  b.paginas->SetVisible(true);
  if (!l) return;
  TTabSheet* alvo = b.pagina[l->pagina];
  for (auto& [tipo, pagina] : b.pagina) pagina->SetTabVisible(pagina == alvo);
  b.paginas->SetActivePage(alvo);
  if (l->legenda) alvo->SetCaption(l->legenda);
  if (codigo == "01" && Inserindo()) Define("TIPO_DOCUMENTO", std::string("05"));
  if (codigo == "07" && Inserindo()) Define("CAMPO_LIVRE", std::string("C"));
  // The value of a cheque order, a TED CIP and a slip comes from elsewhere.
  b.valor->SetReadOnly(codigo == "02" || codigo == "07" || codigo == "31");
  rgTipoDocumento->SetVisible(codigo != "05");
  edtHoraConsultaSaldo->SetVisible(codigo == "05" || codigo == "07" || codigo == "08");
  if (codigo == "30") {
    const rtl::Variant banco = Valor("CODIGO_BANCO_FORNECEDOR");
    Panel14->SetVisible(!banco.IsNull() && NumeroDe(banco) != 237);
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PaginaHSBC(TControlesBanco& b, int item) {
  static const char* const kLegendas[] = {
      "Crédito em Conta Corrente",
      "Crédito Administrativo",
      "DOC - Documento de Ordem de Crédito",
      "Crédito em Conta Poupança",
      "Emissão de Cheque Salário",
      "Arrecadação de Tributos Federeais",
      "Liquidação de Títulos em Carteira de Cobrança no HSBC",
      "Liquidação de Títulos em Carteira de Cobrança em outros Bancos"};
  if (item < 0 || item > 7) return;
  TTabSheet* alvo = item < 6 ? b.pagina[pgCredito] : b.pagina[pgLiquidacao];
  for (auto& [tipo, pagina] : b.pagina) pagina->SetTabVisible(pagina == alvo);
  b.paginas->SetActivePage(alvo);
  alvo->SetCaption(kLegendas[item]);
  // Branch and account: editable per entry form.
  static const bool kAgencia[] = {true, true, true, false, false, false};
  static const bool kConta[] = {true, false, true, true, false, false};
  if (item < 6) {
    for (TDBEdit* e : {b.agencia, b.digitoAgencia}) {
      HabilitaCampo(e, kAgencia[item] ? 1 : 0);
      e->SetColor(kAgencia[item] ? clWindow : clMenu);
    }
    for (TDBEdit* e : {b.conta, b.digitoConta}) {
      HabilitaCampo(e, kConta[item] ? 1 : 0);
      e->SetColor(kConta[item] ? clWindow : clMenu);
    }
  }
  pnlInssHSBC->SetVisible(item == 5);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PadroesFavorecido() {
  if (!Linha().Active()) return;
  data::TQuery& titulo = *detalhe_.Lista().Q_TituloPagar;
  auto doTitulo = [&](const char* c) { return titulo.FieldByName(c)->Value(); };
  TControlesBanco* b = BancoAtual();
  if (!Inserindo() || !b) return;
  const bool pagfor = b->aba->banco == 237 && b->aba->leiaute == lqPagfor;
  const bool abaInteira = pagfor || b->aba->banco == 399;
  const bool paineisProprios = b->aba->banco == 41 || b->aba->banco == 422 ||
                               b->aba->banco == 637 || b->aba->banco == 756;
  const bool nome = abaInteira || paineisProprios || b->favorecido->Visible();
  const bool dados = abaInteira || paineisProprios ||
                     (b->favorecido->Visible() && b->dadosFavorecido->Visible());
  // 1 and 3: the supplier is the payee by default.
  if (Txt("RAZAO_SOCIAL_FAVORECIDO").empty() && nome)
    Define("RAZAO_SOCIAL_FAVORECIDO", doTitulo("RAZAO_SOCIAL_FORNECEDOR"));
  if (Txt("CNPJ_CPF_FAVORECIDO").empty() && dados) {
    Define("TIPO_PESSOA_FAVORECIDO", doTitulo("TIPO_PESSOA_FORNECEDOR"));
    Define("CNPJ_CPF_FAVORECIDO", doTitulo("CGC_FORNECEDOR"));
  }
  // 5. A title paid to a third party: that party and its account.
  if (NumeroDe(doTitulo("CODIGO_FAVORECIDO")) != 0) {
    Define("TIPO_PESSOA_FAVORECIDO", doTitulo("TIPO_PESSOA_FORNECEDOR"));
    Define("CNPJ_CPF_FAVORECIDO", TextoDe(doTitulo("CGC_FAVORECIDO")));
    Define("CODIGO_BANCO_FORNECEDOR", doTitulo("CODIGO_BANCO_FAVORECIDO_CCE"));
    Define("CODIGO_AGENCIA_FORNECEDOR", doTitulo("AGENCIA_FAVORECIDO_CCE"));
    Define("CONTA_CORRENTE_FORNECEDOR", doTitulo("CONTA_FAVORECIDO_CCE"));
    Define("DIGITO_AGENCIA_FORNECEDOR", doTitulo("DIGITO_AGENCIA_CCE"));
    Define("DIGITO_CONTA_FORNECEDOR", doTitulo("DIGITO_CONTA_FAVORECIDO_CCE"));
    Define("RAZAO_SOCIAL_FAVORECIDO", doTitulo("RAZAO_FAVORECIDO"));
  }
  // 6 and 7: a form without a payee place keeps none; Bradesco CNAB 240 keeps the name with
  // the document.
  const bool lugarNome = b->aba->banco == 237 && !pagfor ? dados : nome;
  if (!lugarNome && !Valor("RAZAO_SOCIAL_FAVORECIDO").IsNull())
    Define("RAZAO_SOCIAL_FAVORECIDO", rtl::Variant());
  if (!dados && !Valor("CNPJ_CPF_FAVORECIDO").IsNull()) {
    Define("TIPO_PESSOA_FAVORECIDO", rtl::Variant());
    Define("CNPJ_CPF_FAVORECIDO", rtl::Variant());
  }
}

// ------------------------------------------------------------------------------ entry forms

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaModalidadeBancoBrasil() {
  if (!Linha().Active() || Num("CODIGO_BANCO_MODALIDADE") != 1) return;
  Define("CODIGO_PARAMETRO_PAG_INSS", rtl::Variant());
  Define("ID_PARAMETRO_PAGAMENTO_INSS", rtl::Variant());
  if (Inserindo()) {
    Define("TIPO_PESSOA_FAVORECIDO", std::string("F"));
    Define("FINALIDADE_DOC", std::string("20"));
  }
  TControlesBanco* b = Banco(1);
  const int item = b->forma->ItemIndex();
  const auto formas = FormasDoBanco(1, lqQualquer);
  if (item < 0 || item >= static_cast<int>(formas.size())) return;
  const std::string codigo = formas[static_cast<std::size_t>(item)]->codigo;
  Define("MODALIDADE_PAGAMENTO", codigo);
  auto limpaContribuinte = [&] {
    Define("TIPO_CONTRIBUINTE", rtl::Variant());
    Define("ID_CONTRIBUINTE", rtl::Variant());
  };
  if (codigo == "01") {
    Define("CODIGO_BANCO_FORNECEDOR", 1.0);
    limpaContribuinte();
  } else if (codigo == "02") {
    Define("CONTA_CORRENTE_FORNECEDOR", rtl::Variant());
    Define("DIGITO_CONTA_FORNECEDOR", rtl::Variant());
    limpaContribuinte();
  } else if (codigo == "03") {
    limpaContribuinte();
  } else if (codigo == "04") {
    Define("FINALIDADE_DOC", std::string("30"));
    limpaContribuinte();
  } else if (codigo == "05") {
    if (Inserindo()) Define("FINALIDADE_DOC", std::string("20"));
  } else if (codigo == "10") {
    for (const char* c : kCamposConta) Define(c, rtl::Variant());
    Define("BANCO_CREDITO", rtl::Variant());
  } else if (Inserindo()) {
    Define("FINALIDADE_DOC", std::string("98"));
    if (codigo == "18") {
      Define("CODIGO_RECEITA_TRIBUTO", std::string("6106"));
      Define("VALOR_RECEITA_BRUTA_ACUMULADA", 0.0);
    }
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormaLancamentoChange(TControlesBanco& b) {
  const int banco = b.aba->banco;
  if (banco == 1) {
    SetaModalidadeBancoBrasil();
    ConfiguraTelaModalidade();
    return;
  }
  if (banco == 41 || banco == 422 || banco == 637 || banco == 756) {
    const int indice = b.forma->ItemIndex();
    if (indice >= 0 && Q_ModalidadePagFor->Active()) {
      Q_ModalidadePagFor->First();
      Q_ModalidadePagFor->MoveBy(indice);
      Define("MODALIDADE_PAGAMENTO", Q_ModalidadePagFor->FieldByName("MODALIDADE_PAGAMENTO")->Value());
    }
    ConfiguraTelaModalidade();
    return;
  }
  const auto formas = FormasDoBanco(banco, b.aba->leiaute);
  const int item = b.forma->ItemIndex();
  const bool escolhido = item >= 0 && item < static_cast<int>(formas.size());
  const std::string codigo = escolhido ? formas[static_cast<std::size_t>(item)]->codigo : "";
  auto limpa = [&](std::initializer_list<const char*> campos) {
    for (const char* c : campos) Define(c, rtl::Variant());
  };
  auto limpaInss = [&] { limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"}); };
  auto fornecedor = [&](const char* coluna) {
    return BuscaValor("ZELTA_MAT.FORNECEDOR", coluna, "CODIGO_FORNECEDOR",
                      detalhe_.Lista().Q_TituloPagar->FieldByName("CODIGO_FORNECEDOR")->Value());
  };
  auto pixTransferencia = [&] {
    if (Txt("CHAVE_PIX").empty()) Define("CHAVE_PIX", fornecedor("CHAVE_PIX"));
    if (Txt("TIPO_CHAVE").empty()) Define("TIPO_CHAVE", fornecedor("TIPO_CHAVE"));
    limpa({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
           "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR",
           "PIX_QRCODE"});
    b.paginas->SetActivePage(b.pagina[pgPix]);
  };
  auto pixQrCode = [&] {
    limpa({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
           "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR",
           "TIPO_CHAVE", "CHAVE_PIX"});
    b.paginas->SetActivePage(b.pagina[pgPix]);
  };
  if (escolhido) Define("MODALIDADE_PAGAMENTO", codigo);
  switch (banco) {
    case 356:
      limpaInss();
      if (Inserindo()) {
        Define("TIPO_PESSOA_FAVORECIDO", std::string("F"));
        Define("TIPO_CONTRIBUINTE", std::string("2"));
        Define("FINALIDADE_DOC", std::string("20"));
      }
      if (codigo == "01" || codigo == "10") Define("CODIGO_BANCO_FORNECEDOR", 356.0);
      if (codigo == "02" || codigo == "10") limpa({"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
      if (codigo == "11" && Inserindo())
        Define("FINALIDADE_DOC", std::string(Num("PAGAMENTO_FGTS") == 0 ? "98" : "22"));
      if (Inserindo() && (codigo == "16" || codigo == "17" || codigo == "18" || codigo == "22" ||
                          codigo == "23" || codigo == "24" || codigo == "25"))
        Define("FINALIDADE_DOC", std::string("22"));
      if (codigo == "26" || codigo == "27") Define("FINALIDADE_DOC", std::string("22"));
      if (codigo == "27") Define("NUMERO_PARCELA_NOTIFICACAO", std::string("5"));
      if (codigo == "30" || codigo == "31") Define("FINALIDADE_DOC", std::string("98"));
      if (codigo == "18" && Inserindo()) {
        Define("CODIGO_RECEITA_TRIBUTO", std::string("6106"));
        Define("VALOR_RECEITA_BRUTA_ACUMULADA", 0.0);
      }
      if (codigo == "01" || codigo == "02" || codigo == "03" || codigo == "10" || codigo == "31" ||
          codigo == "41" || codigo == "43")
        limpa({"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"});
      if (!escolhido || !((item >= 0 && item <= 4) || (item >= 15 && item <= 18)))
        limpa({"RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO"});
      break;
    case 409:
      limpaInss();
      if (Inserindo()) {
        Define("TIPO_PESSOA_FAVORECIDO", std::string("F"));
        Define("CODIGO_COMPENSACAO", std::string("5"));
      }
      if (codigo == "01" || codigo == "02" || codigo == "03" || codigo == "04" || codigo == "30" ||
          codigo == "31")
        limpa({"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"});
      if ((codigo == "01" || codigo == "02") && Inserindo()) Define("FINALIDADE_DOC", std::string("2"));
      if (codigo == "02" || codigo == "03" || codigo == "04") Define("CODIGO_BANCO_FORNECEDOR", 409.0);
      if (codigo == "03") Define("FINALIDADE_DOC", rtl::Variant());
      if (codigo == "04" && Inserindo()) Define("FINALIDADE_DOC", std::string("7"));
      if (codigo == "31") Define("FINALIDADE_DOC", std::string("9"));
      if (codigo == "05" || codigo == "06" || codigo == "07") {
        Define("TIPO_CONTRIBUINTE", std::string("1"));
        Define("FINALIDADE_DOC", std::string("6"));
      }
      if (codigo == "05" && Inserindo()) Define("CODIGO_RECEITA_TRIBUTO", std::string("6106"));
      break;
    case 745:
      limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS", "FINALIDADE_DOC",
             "CODIGO_COMPENSACAO"});
      if (Inserindo()) Define("TIPO_PESSOA_FAVORECIDO", std::string("F"));
      if (codigo != "073") limpa({"CODIGO_FILIAL"});
      break;
    case 341:
      if (Inserindo()) {
        Define("TIPO_PESSOA_FAVORECIDO", std::string("F"));
        Define("TIPO_CONTRIBUINTE", std::string("2"));
        Define("FINALIDADE_DOC", std::string("20"));
      }
      if (codigo == "02" || codigo == "10")
        limpa({"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
               "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
      if (codigo == "45") pixTransferencia();
      if (codigo == "47") pixQrCode();
      if (codigo == "45" || codigo == "47") Define("FINALIDADE_DOC", std::string("20"));
      if (codigo != "16") limpaInss();
      b.pagina[pgCredito]->SetTabVisible(codigo != "45" && codigo != "47");
      break;
    case 33: {
      limpaInss();
      if (Editando() && item != 0) BancoFornecedorSantander();
      if (Inserindo()) Define("FINALIDADE_DOC", std::string("20"));
      if (codigo == "01") {
        Define("CODIGO_COMPENSACAO", std::string("000"));
        if (Num("CODIGO_BANCO_FORNECEDOR") != 33) {
          Application->MessageBox("Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco"
                     " Santander para efetuar o pagamento!!",
                     ".:: Somente Transferência Bancária ::.", MB_ICONINFORMATION | MB_OK);
          Define("CODIGO_BANCO_FORNECEDOR", 33.0);
        }
      }
      if (codigo == "03") Define("CODIGO_COMPENSACAO", std::string("700"));
      if (codigo == "10")
        limpa({"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
               "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
      const bool observacao = codigo == "01" || codigo == "03" || codigo == "05" ||
                              codigo == "10" || codigo == "20";
      if (!observacao &&
          !TextoDe(detalhe_.Lista().Q_TituloPagar->FieldByName("OBSERVACAO_PAGFOR")->Value()).empty())
        MessageDlg("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade"
                   " selecionada não permite o envio.\r\nPor Favor verificar.",
                   mtWarning, {mbOK});
      break;
    }
    case 237:
      if (Inserindo()) {
        Define("TIPO_PESSOA_FAVORECIDO", std::string("F"));
        Define("TIPO_CONTRIBUINTE", std::string("2"));
        Define("FINALIDADE_DOC", std::string("01"));
      }
      if (codigo == "02")
        limpa({"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
               "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
      if (codigo == "45") pixTransferencia();
      if (codigo == "47") pixQrCode();
      if (codigo != "16") limpaInss();
      break;
    default:
      break;
  }
  ConfiguraTelaModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox1Change(TObject*) {
  TControlesBanco& b = *Banco(237, lqPagfor);
  const auto formas = FormasDoBanco(237, lqPagfor);
  const int item = DBComboBox1->ItemIndex();
  if (item < 0 || item >= static_cast<int>(formas.size())) return;
  const std::string codigo = formas[static_cast<std::size_t>(item)]->codigo;
  Define("MODALIDADE_PAGAMENTO", codigo);
  if (codigo == "01") Define("INSTRUCAO", rtl::Variant());
  if (codigo == "03" || codigo == "07" || codigo == "08") AdrockRadioGroup2->SetEnabled(true);
  PaginaPagfor(b, codigo);
  if (codigo == "31" && Num("CODIGO_BANCO_FORNECEDOR") > 0) BancoBoletoExit(b);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox2Change(TObject*) {
  TControlesBanco& b = *Banco(399);
  const auto formas = FormasDoBanco(399, lqQualquer);
  const int item = DBComboBox2->ItemIndex();
  if (item < 0 || item >= static_cast<int>(formas.size())) return;
  const std::string codigo = formas[static_cast<std::size_t>(item)]->codigo;
  Define("MODALIDADE_PAGAMENTO", codigo);
  auto banco399 = [&] {
    if (Valor("CODIGO_BANCO_FORNECEDOR").IsNull()) Define("CODIGO_BANCO_FORNECEDOR", 399.0);
  };
  switch (item) {
    case 0:
      if (Inserindo()) Define("TIPO_CONTA", std::string("1"));
      banco399();
      break;
    case 1: case 4: banco399(); break;
    case 3:
      Define("TIPO_CONTA", std::string("2"));
      banco399();
      break;
    case 5:
      Define("FINALIDADE_DOC", std::string("95"));
      banco399();
      break;
    case 6:
      Define("TIPO_CONTA", std::string("1"));
      Define("FINALIDADE_DOC", std::string("1"));
      banco399();
      break;
    case 7:
      // A slip of another bank cannot name HSBC as its bank.
      if (Num("CODIGO_BANCO_FORNECEDOR") == 399) Define("CODIGO_BANCO_FORNECEDOR", rtl::Variant());
      Define("TIPO_CONTA", std::string("1"));
      Define("FINALIDADE_DOC", std::string("1"));
      break;
    default: break;
  }
  if (item <= 4) {
    Define("CODIGO_PARAMETRO_PAG_INSS", rtl::Variant());
    Define("ID_PARAMETRO_PAGAMENTO_INSS", rtl::Variant());
  }
  PaginaHSBC(b, item);
  // The page's supplier bank, 399 or as it was, is checked again.
  if (item == 6) BancoBoletoExit(b);
  else if (item != 2 && item != 7) BancoFornecedorExit(b);
}

// ------------------------------------------------------------------------------ listed banks

namespace {

bool Contem(const char* lista, const std::string& codigo) {
  return !codigo.empty() && std::string(lista).find(codigo) != std::string::npos;
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreListasModalidadeBanco() {
  const rtl::Variant banco = Valor("CODIGO_BANCO_MODALIDADE");
  for (data::TQuery* q :
       {Q_ModalidadePagFor, Q_FinalidadeDocPagto, Q_CompTipoServicoPagto, Q_FinalidadeTedPagto}) {
    q->Close();
    q->ParamByName("codigo_banco")->SetValue(banco);
    q->Open();
  }
  if (TControlesBanco* b = BancoAtual()) {
    b->forma->Items()->Clear();
    for (Q_ModalidadePagFor->First(); !Q_ModalidadePagFor->Eof(); Q_ModalidadePagFor->Next())
      b->forma->Items()->Add(
          TextoDe(Q_ModalidadePagFor->FieldByName("DESCRICAO_MODALIDADE")->Value()));
    b->forma->DataChange();
  }
}

// The clearing channel of an account form: fixed for the transfer forms, free otherwise.
void TF_Titulo_Pagar_Detalhe_Modalidade::CompensacaoListada(TDBRadioGroup* grupo,
                                                           const char* contas,
                                                           const char* fixas) {
  const std::string codigo = Txt("MODALIDADE_PAGAMENTO");
  if (!Contem(contas, codigo)) return;
  grupo->SetEnabled(!Contem(fixas, codigo));
  if (!Editando()) return;
  if (Contem(fixas, codigo))
    Define("CODIGO_COMPENSACAO", std::string(codigo == "03" || codigo == "05" ? "700" : "018"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraTelaBanrisul() {
  TControlesBanco& b = *Banco(41);
  const std::string codigo = Txt("MODALIDADE_PAGAMENTO");
  if (Inserindo() && V_ModalidadePagamento != codigo) {
    if (!Valor("CODIGO_COMPENSACAO").IsNull()) Define("CODIGO_COMPENSACAO", rtl::Variant());
    if (!Valor("TIPO_CHAVE").IsNull() && codigo != "45") Define("TIPO_CHAVE", rtl::Variant());
  }
  if (!Contem("01, 03, 05, 10, 41, 43, 45", codigo)) {
    if (Contem("20, 30, 31", codigo)) ChecaBancoBoletoLeiaute(b);
    return;
  }
  const bool pix = codigo == "45";
  for (TControl* c : {static_cast<TControl*>(pnlBanrisulPix), static_cast<TControl*>(b.tipoChave),
                      static_cast<TControl*>(b.tipoConta)})
    c->SetEnabled(pix);
  HabilitaCampo(b.chave, pix ? 1 : 0);
  ChecaBancoCreditoLeiaute(b);
  rgpBanrisulCamaraCompensacao->SetEnabled(!Contem("03, 05, 41, 43, 45", codigo));
  if (Editando() && Contem("01, 03, 05, 41, 43", codigo) && codigo != "01")
    Define("CODIGO_COMPENSACAO", std::string(codigo == "03" || codigo == "05" ? "700" : "018"));
  if (Editando() && pix) Define("CODIGO_COMPENSACAO", std::string("009"));
  ckb_Banrisul_tipo_chave_pixClick();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraTelaSafra() {
  const std::string codigo = Txt("MODALIDADE_PAGAMENTO");
  PadroesSafra();
  TControlesBanco& b = *Banco(422);
  if (!Contem("CC, DOC, TED, CHQ", codigo)) {
    if (Contem("CAB, COB", codigo)) ChecaBancoBoletoLeiaute(b);
    return;
  }
  pnlSafraCamaraCompensacao->SetVisible(codigo != "CHQ");
  ChecaBancoCreditoLeiaute(b);
  if (codigo == "CHQ") return;
  const char* canal = codigo == "DOC" ? "01" : codigo == "TED" ? "02" : "03";
  if (Editando() && Txt("CODIGO_COMPENSACAO") != canal) Define("CODIGO_COMPENSACAO", std::string(canal));
  rgpSafraCamaraCompensacao->SetEnabled(false);
}

// Safra's document type ("OUT") and occurrence ("01" inclusion): always on the credit forms, on
// the slip forms only where nothing was chosen.
void TF_Titulo_Pagar_Detalhe_Modalidade::PadroesSafra() {
  const std::string codigo = Txt("MODALIDADE_PAGAMENTO");
  if (!Editando()) return;
  const bool credito = Contem("CC, DOC, TED, CHQ", codigo);
  const bool titulo = Contem("CAB, COB", codigo);
  if (!credito && !titulo) return;
  TDBRadioGroup* tipo = credito ? rgSafraTipoDocumento : rgSafraTipoDocumentoTT;
  TDBRadioGroup* ocorrencia = credito ? rgSafraCodigoOcorrencia : rgSafraCodigoOcorrenciaTT;
  if (credito || tipo->ItemIndex() < 0) Define("TIPO_DOCUMENTO", std::string("OUT"));
  if (credito || ocorrencia->ItemIndex() < 0)
    Define("INDICATIVO_FORMA_PAGAMENTO", std::string("01"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraTelaSofisa() {
  CompensacaoListada(rgpSofisaCamaraCompensacao, "01, 03, 04, 05, 41, 43, 44, 50, 70",
                     "03, 41, 43, 44");
  TControlesBanco& b = *Banco(637);
  const std::string codigo = Txt("MODALIDADE_PAGAMENTO");
  if (Contem("01, 03, 04, 05, 41, 43, 44, 50, 70", codigo)) ChecaBancoCreditoLeiaute(b);
  else if (Contem("30, 31", codigo)) ChecaBancoBoletoLeiaute(b);
  if (codigo == "45" || codigo == "47") {
    b.tipoChave->SetEnabled(codigo == "45");
    b.chave->SetEnabled(codigo == "45");
    b.qrcode->SetEnabled(codigo == "47");
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraTelaSicoob() {
  CompensacaoListada(cxDBRadioGroup28, "01, 03, 05, 41, 43", "03, 41, 43");
  TControlesBanco& b = *Banco(756);
  const std::string codigo = Txt("MODALIDADE_PAGAMENTO");
  if (Contem("01, 03, 05, 41, 43", codigo)) ChecaBancoCreditoLeiaute(b);
  else if (Contem("30, 31", codigo)) ChecaBancoBoletoLeiaute(b);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposBanrisul() {
  LimpaCamposListada(41);
}
void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposSafra() {
  LimpaCamposListada(422);
}
void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposSofisa() {
  LimpaCamposListada(637);
}
void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposSicoob() {
  LimpaCamposListada(756);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposListada(int banco) {
  if (!Inserindo()) return;
  const std::string codigo = Txt("MODALIDADE_PAGAMENTO");
  // Nothing to clear while the entry form stays the one last handled.
  if (codigo.empty() || codigo == V_ModalidadePagamento) return;
  auto limpa = [&](std::initializer_list<const char*> campos) {
    for (const char* c : campos)
      if (!Valor(c).IsNull()) Define(c, rtl::Variant());
  };
  auto boleto = [&] {
    limpa({"CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
           "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO",
           "DATA_PAGAMENTO_BOLETO"});
  };
  auto tributo = [&] {
    limpa({"ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL",
           "CODIGO_RECEITA_TRIBUTO", "NUMERO_REFERENCIA_TRIBUTO", "ID_CONTRIBUINTE",
           "NOME_CONTRIBUINTE", "EXERCICIO", "VALOR_OUTRAS_ENTIDADES"});
  };
  auto inss = [&] {
    limpa({"CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
  };
  auto transferencia = [&](bool indicativo) {
    limpa({"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED"});
    if (indicativo) limpa({"INDICATIVO_FORMA_PAGAMENTO"});
  };
  TControlesBanco& b = *Banco(banco);
  auto rotulos = [&] {
    b.lblNomeBancoBoleto->SetCaption("");
    b.lblTipoCodBar->SetCaption("");
  };
  auto define = [&](const char* campo, const char* valor, bool soVazio) {
    if (!soVazio || Txt(campo).empty()) Define(campo, std::string(valor));
  };
  define("TIPO_PESSOA_FAVORECIDO", "F", false);
  define("TIPO_CONTRIBUINTE", "2", false);
  if (Num("CODIGO_BANCO_FORNECEDOR") == 0 && !Valor("CODIGO_BANCO_FORNECEDOR").IsNull())
    Define("CODIGO_BANCO_FORNECEDOR", rtl::Variant());
  if (banco == 422) {
    define("INDICATIVO_FORMA_PAGAMENTO", "01", false);
    define("TIPO_DOCUMENTO", "OUT", false);
  }
  const char* contas = banco == 41    ? "01, 03, 10, 41, 43, 45"
                       : banco == 637 ? "01, 03, 05, 41, 43, 44, 50, 70"
                       : banco == 756 ? "01, 03, 05, 41, 43"
                                      : "CC, DOC, TED, CHQ";
  const char* boletos = banco == 41 ? "20, 30, 31" : banco == 422 ? "CAB, COB" : "30, 31";
  const char* tributos = banco == 637 ? "16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27"
                         : banco == 422 ? "" : "16, 17, 18";
  if (Contem(contas, codigo)) {
    boleto();
    tributo();
    inss();
    limpa({"VALOR_DOCUMENTO"});
    if (banco == 422) {
      limpa({"FINALIDADE_DOC"});
    } else {
      limpa({"INDICATIVO_FORMA_PAGAMENTO"});
      // Leaving a slip or tax form: its barcode type goes too.
      if (!V_ModalidadePagamento.empty() && !Contem(contas, V_ModalidadePagamento)) {
        limpa({"ID_TIPO_CODBAR"});
        rotulos();
      }
      const bool so = banco == 41;
      define("FINALIDADE_TED", "5", so);
      define("FINALIDADE_DOC", "20", so);
      define("COMP_TIPO_SERVICO", "01", so);
      define("INDICATIVO_FORMA_PAGAMENTO", "01", true);
      const char* fixas = banco == 41 ? "03, 41, 43, 10" : banco == 637 ? "03, 41, 43, 44" : "03, 41, 43";
      TDBRadioGroup* grupo = banco == 41    ? rgpBanrisulCamaraCompensacao
                             : banco == 637 ? rgpSofisaCamaraCompensacao
                                            : cxDBRadioGroup28;
      // A PIX transfer keeps its channel fixed.
      grupo->SetEnabled(!Contem(fixas, codigo) && !(banco == 41 && codigo == "45"));
      if (Contem(fixas, codigo))
        Define("CODIGO_COMPENSACAO", std::string(codigo == "03" ? "700" : "018"));
      else if (!(banco == 41 && codigo == "45"))
        limpa({"CODIGO_COMPENSACAO"});
    }
    if (banco == 41 && codigo == "45") {
      Define("CODIGO_COMPENSACAO", std::string("009"));
      if (Banco(41)->tipoChave->ItemIndex() != 4) {
        limpa({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
               "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
      }
      limpa({"PIX_QRCODE"});
      boleto();
      const rtl::Variant fornecedor =
          detalhe_.Lista().Q_TituloPagar->FieldByName("CODIGO_FORNECEDOR")->Value();
      if (Txt("CHAVE_PIX").empty())
        Define("CHAVE_PIX", BuscaValor("ZELTA_MAT.FORNECEDOR", "CHAVE_PIX", "CODIGO_FORNECEDOR", fornecedor));
      if (Txt("TIPO_CHAVE").empty())
        Define("TIPO_CHAVE", BuscaValor("ZELTA_MAT.FORNECEDOR", "TIPO_CHAVE", "CODIGO_FORNECEDOR", fornecedor));
      ckb_Banrisul_tipo_chave_pixClick();
    }
    V_ModalidadePagamento = codigo;
  } else if (Contem(boletos, codigo)) {
    transferencia(banco != 422);
    tributo();
    inss();
    boleto();
    if (banco == 422) {
      limpa({"FINALIDADE_DOC", "ID_TIPO_CODBAR"});
      rotulos();
    } else {
      define("FINALIDADE_DOC", "3", false);
    }
    V_ModalidadePagamento = codigo;
  } else if (*tributos && Contem(tributos, codigo)) {
    transferencia(true);
    boleto();
    limpa({"ID_TIPO_CODBAR", "VALOR_DOCUMENTO"});
    rotulos();
    if (codigo != "16") {
      limpa({"NUMERO_REFERENCIA_TRIBUTO"});
      inss();
    }
    define("FINALIDADE_DOC", "3", false);
    V_ModalidadePagamento = codigo;
  } else if (banco == 637 && (codigo == "45" || codigo == "47")) {
    limpa({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
           "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR",
           "TIPO_CHAVE", "CHAVE_PIX", "PIX_QRCODE"});
    boleto();
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::rgpBanrisulCamaraCompensacaoClick() {
  TControlesBanco& b = *Banco(41);
  const bool pix = rgpBanrisulCamaraCompensacao->ItemIndex() == 2;
  if (rgpBanrisulCamaraCompensacao->Enabled()) {
    for (TControl* c : {static_cast<TControl*>(pnlBanrisulPix), static_cast<TControl*>(b.tipoChave),
                        static_cast<TControl*>(b.tipoConta)})
      c->SetEnabled(pix);
    HabilitaCampo(b.chave, pix ? 1 : 0);
  }
  const std::string codigo = Txt("MODALIDADE_PAGAMENTO");
  if (codigo.find("45") == std::string::npos && Editando()) {
    if (!Valor("CHAVE_PIX").IsNull()) Define("CHAVE_PIX", rtl::Variant());
    if (!Valor("TIPO_CHAVE").IsNull()) Define("TIPO_CHAVE", rtl::Variant());
  }
  if (pix && codigo.find("45") == std::string::npos) {
    Application->MessageBox(
        "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"",
        ".:: Opção Não Disponível ::.", MB_ICONINFORMATION | MB_OK);
    rtl::Abort();
  }
}

// ------------------------------------------------------------------------------ PIX keys

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoChavePixChange(TControlesBanco& b) {
  // Itaú starts a new key with a new type.
  if (b.aba->banco == 341 && Editando()) Define("CHAVE_PIX", rtl::Variant());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ChavePixKeyPress(TControlesBanco& b, char16_t& Key) {
  const std::string tipo = b.tipoChave->Value();
  const std::string atual = b.chave->Text();
  if (Key > 127) {
    if (tipo == "01" || tipo == "03" ||
        static_cast<int>(atual.size()) >= TamanhoChavePix(tipo))
      Key = 0;
    return;
  }
  const char tecla = static_cast<char>(Key);
  const std::string nova = DigitaChavePix(tipo, atual, tecla);
  if (nova == atual && tecla != '\b') {
    Key = 0;
    return;
  }
  if (tecla == '\b') return;
  // The phone's country code goes in front of the first digit; the key typed follows.
  if (nova.size() == atual.size() + 4) {
    b.chave->SetText(nova.substr(0, nova.size() - 1));
    b.chave->SetSelStart(static_cast<int>(nova.size()));
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ChavePixExit(TControlesBanco& b) {
  const std::string tipo = b.tipoChave->Value();
  if (auto r = ChecaChavePix(tipo, b.chave->Text())) {
    MessageDlg(r->texto, r->tipo, {mbOK});
    Foca(b.chave);
    rtl::Abort();
  }
  if (Editando()) Define("CHAVE_PIX", MaiusculasPix(Txt("CHAVE_PIX")));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBM_chave_pixExit() {
  if (auto r = ChecaChavePix(Txt("TIPO_CHAVE"), Txt("CHAVE_PIX"))) {
    MessageDlg(r->texto, r->tipo, {mbOK});
    rtl::Abort();
  }
  if (Editando() && !Txt("CHAVE_PIX").empty())
    Define("CHAVE_PIX", MaiusculasPix(Txt("CHAVE_PIX")));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ckb_Banrisul_tipo_chave_pixClick() {
  TControlesBanco& b = *Banco(41);
  const int item = b.tipoChave->ItemIndex();
  const bool trava = b.tipoChave->Enabled() && item >= 0 && item <= 3;
  for (TDBEdit* e : {b.bancoFornecedor, b.agencia, b.digitoAgencia, b.conta, b.digitoConta})
    HabilitaCampo(e, trava ? 0 : 1);
  b.pesquisaBanco->SetEnabled(!trava);
}

// ------------------------------------------------------------------------------ save

void TF_Titulo_Pagar_Detalhe_Modalidade::Grava() {
  if (Num("CODIGO_BANCO_MODALIDADE") == 41) {
    TControlesBanco& b = *Banco(41);
    const std::string codigo = Txt("MODALIDADE_PAGAMENTO");
    auto recusa = [](const char* texto) {
      Application->MessageBox(texto, ".:: Opção Não Disponível ::.", MB_ICONINFORMATION | MB_OK);
      rtl::Abort();
    };
    if (rgpBanrisulCamaraCompensacao->Value() == "009" && codigo != "45")
      recusa("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via"
             " PIX\"");
    if (codigo == "45" && b.tipoChave->ItemIndex() < 0)
      recusa("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o"
             " campo \"Tipo PIX\" prenchido! Por favor verifique");
    if (codigo == "45" && b.tipoChave->ItemIndex() <= 3 && rtl::Trim(b.chave->Text()).empty())
      recusa("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o"
             " campo \"CHAVE PIX\" prenchido! Por favor verifique");
  }
  TF_DetailGrid2::Grava();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick(TObject* Sender) {
  if (detalhe_.Lista().utiliza_devolucao == 1) {
    DBM_chave_pixExit();
    data::TQuery& l = Linha();
    try {
      l.Post();
      l.ApplyUpdates();
    } catch (...) {
      if (!l.Editing()) l.Edit();
      throw;
    }
    SetModalResult(mrOk);
    return;
  }
  if (Txt("MODALIDADE_PAGAMENTO") == "45") DBM_chave_pixExit();
  TF_DetailGrid2::B_GravaClick(Sender);
}

// ------------------------------------------------------------------------------ supplier's register

void TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick(TObject*) {
  if (MessageDlg("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente"
                 " no cadastro do fornecedor?",
                 mtInformation, {mbYes, mbNo}) != mrYes)
    return;
  AtualizaContaFornecedor();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaContaFornecedor() {
  data::TQuery& l = Linha();
  const int banco = static_cast<int>(Num("CODIGO_BANCO_MODALIDADE"));
  const std::string codigo = Txt("MODALIDADE_PAGAMENTO");
  const bool pix = (banco == 341 || banco == 237 || banco == 41 || banco == 637) &&
                   (codigo == "45" || codigo == "47");
  const rtl::Variant fornecedor =
      detalhe_.Lista().Q_TituloPagar->FieldByName("CODIGO_FORNECEDOR")->Value();
  std::string antes, depois;
  try {
    if (pix) DBM_chave_pixExit();
    // The register takes only what passes the row's own checks.
    if (l.Editing()) {
      data::TDataSet& d = l;
      detalhe_.Q_Titulo_ModalidadeBeforePost(d);
    }
    data::EmPasso(Database1(), [&] {
      auto atual = ConsultaPagar(
          "SELECT CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, CONTA_CORRENTE_FORNECEDOR,"
          " DIGITO_CONTA_CORRENTE, TIPO_CHAVE, CHAVE_PIX FROM ZELTA_MAT.FORNECEDOR"
          " WHERE CODIGO_FORNECEDOR = :F FOR UPDATE",
          {{"F", fornecedor}});
      if (atual->IsEmpty()) throw rtl::Exception("Fornecedor não encontrado");
      auto campo = [&](const char* c) { return TextoDe(atual->FieldByName(c)->Value()); };
      data::TQuery q(&Database1());
      if (pix) {
        antes = "Tipo chave: " + campo("TIPO_CHAVE") + "; Chave: " + campo("CHAVE_PIX");
        depois = "Tipo chave: " + Txt("TIPO_CHAVE") + "; Chave: " + Txt("CHAVE_PIX");
        q.SetSQLText(
            "UPDATE ZELTA_MAT.FORNECEDOR SET TIPO_CHAVE = :TIPO_CHAVE, CHAVE_PIX = :CHAVE_PIX"
            " WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR");
        q.ParamByName("TIPO_CHAVE")->SetValue(Valor("TIPO_CHAVE"));
        q.ParamByName("CHAVE_PIX")->SetValue(Valor("CHAVE_PIX"));
      } else {
        antes = "Banco: " + campo("CODIGO_BANCO") + "; Agência: " + campo("CODIGO_AGENCIA") + "-" +
                campo("DIGITO_AGENCIA") + "; Conta: " + campo("CONTA_CORRENTE_FORNECEDOR") + "-" +
                campo("DIGITO_CONTA_CORRENTE");
        depois = "Banco: " + Txt("CODIGO_BANCO_FORNECEDOR") + "; Agência: " +
                 Txt("CODIGO_AGENCIA_FORNECEDOR") + "-" + Txt("DIGITO_AGENCIA_FORNECEDOR") +
                 "; Conta: " + Txt("CONTA_CORRENTE_FORNECEDOR") + "-" +
                 Txt("DIGITO_CONTA_FORNECEDOR");
        q.SetSQLText(
            "UPDATE ZELTA_MAT.FORNECEDOR SET CODIGO_BANCO = :CODIGO_BANCO,"
            " CODIGO_AGENCIA = :CODIGO_AGENCIA, DIGITO_AGENCIA = :DIGITO_AGENCIA,"
            " CONTA_CORRENTE_FORNECEDOR = :CONTA_CORRENTE_FORNECEDOR,"
            " DIGITO_CONTA_CORRENTE = :DIGITO_CONTA_CORRENTE"
            " WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR");
        q.ParamByName("CODIGO_BANCO")->SetValue(Valor("CODIGO_BANCO_FORNECEDOR"));
        q.ParamByName("CODIGO_AGENCIA")->SetValue(Valor("CODIGO_AGENCIA_FORNECEDOR"));
        q.ParamByName("DIGITO_AGENCIA")->SetValue(Valor("DIGITO_AGENCIA_FORNECEDOR"));
        const std::string conta = Txt("CONTA_CORRENTE_FORNECEDOR");
        q.ParamByName("CONTA_CORRENTE_FORNECEDOR")
            ->SetValue(conta.empty() ? rtl::Variant() : rtl::Variant(rtl::StrToFloat(conta)));
        q.ParamByName("DIGITO_CONTA_CORRENTE")->SetValue(Valor("DIGITO_CONTA_FORNECEDOR"));
      }
      q.ParamByName("CODIGO_FORNECEDOR")->SetValue(fornecedor);
      q.ExecSQL();
    });
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception&) {
    MessageDlg("Não foi possível atualizar os dados no cad. do forncedor!", mtWarning, {mbOK});
    rtl::Abort();
  }
  std::string log = "Fornecedor: " + TextoDe(fornecedor) + "; Antes: " + antes + "; Depois: " + depois;
  GravaLogAuditoria(log, "Atualizar Fornecedor", Name());
  if (!pix) MessageDlg("Dados atualizados!", mtWarning, {mbOK});
}

// ------------------------------------------------------------------------------ slips and bills

void TF_Titulo_Pagar_Detalhe_Modalidade::HabilitaCodBarLinhaDigitavel(const std::string& leiaute) {
  TControlesBanco* b = BancoAtual();
  if (!b || !b->codBarContas) return;
  const int banco = b->aba->banco;
  if (banco != 33 && banco != 41 && banco != 237 && banco != 637 && banco != 756) return;
  const bool barra = leiaute == "B";
  HabilitaCampo(b->codBarContas, barra ? 1 : 0);
  for (TDBEdit* e : b->blocosContas) HabilitaCampo(e, barra ? 0 : 1);
  // The due date read from a collection barcode is only a proposal: the clerk may correct it.
  b->vencContas->SetReadOnly(false);
  HabilitaCampo(b->valorContas, 0);
}

rtl::TDateTime TF_Titulo_Pagar_Detalhe_Modalidade::EmissaoTitulo() const {
  const rtl::Variant v = detalhe_.Titulo().FieldByName("DATA_EMISSAO")->Value();
  return v.IsNull() ? rtl::TDateTime(0.0) : v.AsDateTime();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CodBarContasExit(TControlesBanco& b) {
  const std::string texto = rtl::Trim(b.codBarContas->Text());
  if (texto.empty()) return;
  AplicaCodBarContas(b, texto);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaCodBarContas(TControlesBanco& b,
                                                           const std::string& codigo) {
  const auto r = DecompoeCodBarFebraban(codigo, EmissaoTitulo());
  if (const TRecusa* recusa = std::get_if<TRecusa>(&r)) {
    MessageDlg(recusa->texto, recusa->tipo, {mbOK});
    rtl::Abort();
  }
  const TCodBarFEBRABAN& c = std::get<TCodBarFEBRABAN>(r);
  if (Txt("CODIGO_BARRA_BOLETO") != c.codigoBarra) Define("CODIGO_BARRA_BOLETO", c.codigoBarra);
  if (c.DataVencimento.Value > 0) Define("DATA_VENCIMENTO_BOLETO", c.DataVencimento);
  for (int i = 0; i < 4; ++i)
    Define(("LINHA_DIGITAVEL_BLOCO" + std::to_string(i + 1)).c_str(), c.linhaDigitavelBloco[i]);
  Define("LINHA_DIGITAVEL_BOLETO", c.LinhaDigitavel());
  Define("VALOR", c.Valor);
  if (b.aba->banco == 33) Define("VALOR_DOCUMENTO", c.Valor);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::BlocoContasExit(TControlesBanco& b, int bloco) {
  if (saindoBloco_ || b.leiauteContas->ItemIndex() != 1) return;
  const std::string texto = rtl::Trim(b.blocosContas[bloco]->Text());
  if (texto.empty()) return;
  const std::string primeiro = rtl::Trim(b.blocosContas[0]->Text());
  if (auto r = ChecaBlocoFebraban(primeiro, texto)) {
    MessageDlg(r->texto, r->tipo, {mbOK});
    // Banrisul and Sofisa send the clerk back to where the line starts.
    const bool inicio = b.aba->banco == 41 || b.aba->banco == 637;
    TWinControl* foco = b.blocosContas[bloco];
    if (inicio && texto.size() == 12 && primeiro.size() < 12) foco = b.codBarContas;
    else if (inicio && texto.size() == 12) foco = b.blocosContas[0];
    saindoBloco_ = true;
    try {
      Foca(foco);
    } catch (...) {
      saindoBloco_ = false;
      throw;
    }
    saindoBloco_ = false;
    rtl::Abort();
  }
  std::string linha, codigo;
  for (TDBEdit* e : b.blocosContas) {
    const std::string t = rtl::Trim(e->Text());
    linha += t;
    codigo += t.substr(0, 11);
  }
  if (linha.size() != 48) return;
  AplicaCodBarContas(b, codigo);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaLinhaDigitavelClick(TControlesBanco& b) {
  for (TDBEdit* e : b.blocosContas) e->SetText("");
  if (Editando()) {
    for (int i = 0; i < 4; ++i)
      Define(("LINHA_DIGITAVEL_BLOCO" + std::to_string(i + 1)).c_str(), rtl::Variant());
    Define("LINHA_DIGITAVEL_BOLETO", rtl::Variant());
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LeiauteBoletoClick(TControlesBanco& b) {
  const int item = b.leiauteBoleto->ItemIndex();
  if (item >= 0) b.lblCodBarBoleto->SetCaption(b.leiauteBoleto->Items()->Get(item));
  MontaGridCamposBoleto();
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::CodBarPossuiVencimento(const std::string& codigo) const {
  return modalidade_pagar::CodBarPossuiVencimento(codigo, EmissaoTitulo());
}

// ------------------------------------------------------------------------------ group defaults

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup2Click() {
  const bool mesma = AdrockRadioGroup2->ItemIndex() == 1;
  AdrockRadioGroup3->SetVisible(!mesma);
  AdrockRadioGroup4->SetVisible(mesma);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup2Exit() {
  if (!Valor("FINALIDADE_DOC").IsNull()) return;
  Define("FINALIDADE_DOC", std::string("1"));
  Foca(AdrockRadioGroup3->Visible() ? AdrockRadioGroup3 : AdrockRadioGroup4);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup3Exit() {
  const std::string conta = Txt("TIPO_CONTA");
  if (!conta.empty() && conta != "1" && conta != "2") return;
  Define("TIPO_CONTA", std::string("01"));
  Foca(AdrockDBRadioGroup1);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockDBRadioGroup6Exit() {
  if (Valor("FINALIDADE_DOC").IsNull()) Define("FINALIDADE_DOC", std::string("20"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::cxDBRadioGroup10Exit() {
  if (!cxDBRadioGroup18->Visible()) return;
  if (Valor("TIPO_DOCUMENTO").IsNull()) Define("TIPO_DOCUMENTO", std::string("01"));
  Foca(cxDBRadioGroup18);
}

// ------------------------------------------------------------------------------ Santander

void TF_Titulo_Pagar_Detalhe_Modalidade::BancoFornecedorSantander() {
  auto q = ConsultaPagar(
      "SELECT NVL(NVL((SELECT MIN(M.CODIGO_BANCO_FORNECEDOR)"
      "                  FROM ZELTA_FIN.TITULO_PAGAR_MODALIDADE M"
      "                 WHERE M.ID_TITULO_PAGAR_MODALIDADE = :titulo_modalidade),"
      "               (SELECT F.CODIGO_BANCO FROM ZELTA_FIN.TITULO_PAGAR T, ZELTA_MAT.FORNECEDOR F"
      "                 WHERE T.SEQUENCIAL_TITULO_PAGAR = :titulo"
      "                   AND F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR)),"
      "           (SELECT C.CODIGO_BANCO FROM ZELTA_FIN.CONTA_CORRENTE_ENTIDADE C"
      "             WHERE C.ID_CONTA_CORRENTE_ENTIDADE ="
      "                   (SELECT MIN(C2.ID_CONTA_CORRENTE_ENTIDADE)"
      "                      FROM ZELTA_FIN.CONTA_CORRENTE_ENTIDADE C2, ZELTA_FIN.TITULO_PAGAR T,"
      "                           ZELTA_MAT.FORNECEDOR F"
      "                     WHERE T.SEQUENCIAL_TITULO_PAGAR = :titulo"
      "                       AND F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
      "                       AND C2.ID_ENTIDADE = F.ID_ENTIDADE AND C2.ATIVA = 1)))"
      "       CODIGO_BANCO_FORNECEDOR FROM DUAL",
      {{"titulo", Valor("SEQUENCIAL_TITULO_PAGAR")},
       {"titulo_modalidade", Valor("ID_TITULO_PAGAR_MODALIDADE")}});
  if (q->IsEmpty()) return;
  const rtl::Variant banco = q->FieldByName("CODIGO_BANCO_FORNECEDOR")->Value();
  Define("CODIGO_BANCO_FORNECEDOR", banco);
  Define("BANCO_CREDITO", BuscaValor("ZELTA_FIN.BANCO", "NOME", "CODIGO_BANCO", banco));
}
