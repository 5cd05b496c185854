// The inbound item window as a whole: its datasets, how it is opened for a new or an existing
// item, the show that sets the panels and tabs by the note, the save, the New button, the
// tab change that stores a new item first, the close checks, and its place on the screen.
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include <algorithm>
#include <cmath>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "inbound/intake/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

TF_Nota_Entrada_Detalhe_Item_Novo* F_Nota_Entrada_Detalhe_Item_Novo = nullptr;

namespace {

double Num(const rtl::Variant& v) {
  if (v.IsNull()) return 0;
  try {
    return v.AsFloat();
  } catch (const rtl::Exception&) {
    return 0;
  }
}
std::string Txt(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}
std::string Apara(const std::string& s) {
  return rtl::Trim(s);
}

// The window's own heights: with and without the lower tabs.
constexpr int kAlturaComAbas = 742;
constexpr int kAlturaSemAbas = 515;
// Room kept under the window for the task bar when it is put back onto the screen.
constexpr int kMargemInferior = 30;

}  // namespace

TF_Nota_Entrada_Detalhe_Item_Novo::TF_Nota_Entrada_Detalhe_Item_Novo(
    IJanelaNotaEntradaItens& detalhe)
    : TF_DetailGrid2(nullptr), detalhe_(detalhe) {
  Possui(DS_Item = new data::TDataSource());
  Monta();
  // The side records' datasets; their tabs come later and only the close reads some of them.
  Q_Categoria = Consulta(
      "Q_Categoria",
      "SELECT CONTROLE_PATRIMONIAL, OPERACAO_CONTROLE_PATRIMONIAL, SOLICITAR_BOLETIM_OCORRENCIA,"
      " NOTA_COMPLEMENTO, IMPORTACAO, NOTA_TRANSFERENCIA_ICMS,"
      " NVL(POSSUI_REGIME_ESPECIAL, 0) POSSUI_REGIME_ESPECIAL,"
      " NVL(OBJETO_CUSTO_ITEM_NOTA_ENTRADA, 0) OBJETO_CUSTO_ITEM_NOTA_ENTRADA,"
      " NVL(UTILIZA_QUANTIDADE_CAIXA, 0) UTILIZA_QUANTIDADE_CAIXA\n"
      "  FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA\n"
      " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA");
  Q_Unidade = Consulta(
      "Q_Unidade",
      "SELECT U.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO\n"
      "  FROM ZELTA_MAT.UNIDADE_MEDIDA U\n"
      " WHERE U.CODIGO_UNIDADE_MEDIDA IN (SELECT M.CODIGO_UNIDADE_MEDIDA FROM ZELTA_MAT.MATERIAL M"
      " WHERE M.CODIGO_MATERIAL = :MATERIAL)\n"
      "    OR U.CODIGO_UNIDADE_MEDIDA IN (SELECT C.CODIGO_UNIDADE_MEDIDA"
      " FROM ZELTA_MAT.MATERIAL_CONVERSAO_UNIDADE C WHERE C.CODIGO_MATERIAL = :MATERIAL)\n"
      " ORDER BY U.CODIGO_UNIDADE_MEDIDA");
  Possui(DS_Unidade = new data::TDataSource());
  DS_Unidade->SetDataSet(Q_Unidade);
  DBLookupComboBox1->SetListSource(DS_Unidade);
  // What the note's physical reception put in the warehouses of its items: the reception is
  // the note's own (linked to it, or of its number, series, company and supplier). The rows of
  // the item's material come first, among them one of its warehouse, so that the first row
  // tells whether the item's material went elsewhere.
  Q_ValidaNotaAlmoxarifado = Consulta(
      "Q_ValidaNotaAlmoxarifado",
      "SELECT R.CODIGO_ALMOXARIFADO ALMOXARIFADO_RECEPCAO, I.CODIGO_MATERIAL, N.NOTA_ENTRADA,"
      " N.SERIE, N.DATA_EMISSAO, A.DESCRICAO NOME_ALMOXARIFADO\n"
      "  FROM ZELTA_MAT.NOTA_ENTRADA N\n"
      "  JOIN ZELTA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
      "  JOIN ZELTA_VEN.RECEPCAO_PRODUTO RP\n"
      "    ON RP.ID_RECEPCAO_PRODUTO = N.ID_RECEPCAO_PRODUTO\n"
      "    OR (RP.NUMERO_NOTA_ENTRADA = N.NOTA_ENTRADA AND RP.SERIE = N.SERIE\n"
      "        AND RP.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
      "        AND RP.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM ZELTA_MAT.FORNECEDOR F\n"
      "                               WHERE F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR))\n"
      "  JOIN ZELTA_VEN.ITEM_RECEPCAO_PRODUTO R\n"
      "    ON R.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO\n"
      "   AND R.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO\n"
      "  LEFT JOIN ZELTA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = R.CODIGO_ALMOXARIFADO\n"
      " WHERE N.CODIGO_EMPRESA = :CODIGO_EMPRESA AND N.NOTA_ENTRADA = :NOTA_ENTRADA\n"
      "   AND N.SERIE = :SERIE AND N.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
      " ORDER BY CASE WHEN I.CODIGO_MATERIAL = :MATERIAL THEN 0 ELSE 1 END,\n"
      "          CASE WHEN R.CODIGO_ALMOXARIFADO = :ALMOXARIFADO THEN 0 ELSE 1 END,\n"
      "          I.SEQUENCIAL_ITEM_ENTRADA, R.ID_ITEM_RECEPCAO_PRODUTO");
  Q_NF_Complementar = Consulta("Q_NF_Complementar", "");
  Q_NF_Origem = Consulta("Q_NF_Origem", "");
  Q_NF_Item = Consulta("Q_NF_Item", "");
  Q_FormatoICMSSTRetido = Consulta("Q_FormatoICMSSTRetido", "");
  Possui(DS_FormatoICMSSTRetido = new data::TDataSource());
  DS_FormatoICMSSTRetido->SetDataSet(Q_FormatoICMSSTRetido);
  DBLCBFormatoICMSST->SetListSource(DS_FormatoICMSSTRetido);
  Q_BaseCreditoCFOP = Consulta("Q_BaseCreditoCFOP", "");
  Q_Objeto_Custo_Empenho_ = Consulta("Q_Objeto_Custo_Empenho", "");
  Possui(DS_Objeto_Custo_Empenho = new data::TDataSource());
  DS_Objeto_Custo_Empenho->SetDataSet(Q_Objeto_Custo_Empenho_);
  Q_VerificaOrdemServicoIndustrial = Consulta("Q_VerificaOrdemServicoIndustrial", "");
  Q_Viagem_Despesa = Consulta("Q_Viagem_Despesa", "");
  Q_LoteValidade = Consulta("Q_LoteValidade",
                            "SELECT * FROM ZELTA_MAT.LOTE_VALIDADE"
                            " WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA");
  Possui(DS_LoteValidade = new data::TDataSource());
  DS_LoteValidade->SetDataSet(Q_LoteValidade);
  Q_TotalLote = Consulta("Q_TotalLote",
                         "SELECT NVL(SUM(QUANTIDADE), 0) QUANTIDADE FROM ZELTA_MAT.LOTE_VALIDADE"
                         " WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA");
  Possui(DS_TotalLote = new data::TDataSource());
  DS_TotalLote->SetDataSet(Q_TotalLote);
  Q_Bem = Consulta("Q_Bem", "");
  Q_Bens = Consulta("Q_Bens",
                    "SELECT ID_BEM FROM ZELTA_FIS.BEM"
                    " WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA ORDER BY ID_BEM");
  Q_Localizacao_Bem = Consulta("Q_Localizacao_Bem", "");
  Possui(DS_Localizacao_Bem = new data::TDataSource());
  DS_Localizacao_Bem->SetDataSet(Q_Localizacao_Bem);
  Q_SeriePlaca = Consulta("Q_SeriePlaca", "");
  Possui(DS_SeriePlaca = new data::TDataSource());
  DS_SeriePlaca->SetDataSet(Q_SeriePlaca);
  Q_CiapBem = Consulta("Q_CiapBem", "");
  Possui(DS_CiapBem = new data::TDataSource());
  DS_CiapBem->SetDataSet(Q_CiapBem);
  Q_Adicao = Consulta("Q_Adicao", "");
  Possui(DS_Adicao = new data::TDataSource());
  DS_Adicao->SetDataSet(Q_Adicao);

  LigaEventos();
  MontaDistribuicaoFinanceira();
  MontaLoteValidade();
  MontaPatrimonio();
  F_Nota_Entrada_Detalhe_Item_Novo = this;
}

TF_Nota_Entrada_Detalhe_Item_Novo::~TF_Nota_Entrada_Detalhe_Item_Novo() {
  // Before the datasets it edits; the application, its owner, may have freed it already.
  if (F_Distribuicao && F_Distribuicao == F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo)
    delete F_Distribuicao;
  if (F_Nota_Entrada_Detalhe_Item_Novo == this) F_Nota_Entrada_Detalhe_Item_Novo = nullptr;
}

data::TQuery* TF_Nota_Entrada_Detalhe_Item_Novo::Consulta(const char* nome,
                                                          const std::string& sql) {
  auto* q = Possui(new data::TQuery(&Database1()));
  q->SetName(nome);
  if (!sql.empty()) q->SetSQLText(sql);
  return q;
}

// ------------------------------------------------------------------------- helpers

data::TQuery& TF_Nota_Entrada_Detalhe_Item_Novo::Item() {
  return MainTable ? *MainTable : detalhe_.Itens();
}
data::TQuery& TF_Nota_Entrada_Detalhe_Item_Novo::Nota() {
  return detalhe_.Nota();
}
data::TDatabase& TF_Nota_Entrada_Detalhe_Item_Novo::Banco() {
  return Database1();
}
double TF_Nota_Entrada_Detalhe_Item_Novo::NumItem(const char* campo) {
  data::TField* f = Item().FindField(campo);
  return f ? Num(f->Value()) : 0;
}
std::string TF_Nota_Entrada_Detalhe_Item_Novo::TxtItem(const char* campo) {
  data::TField* f = Item().FindField(campo);
  return f ? Txt(f->Value()) : std::string();
}
bool TF_Nota_Entrada_Detalhe_Item_Novo::ItemEditando() {
  data::TQuery& q = Item();
  return q.State() == data::dsEdit || q.State() == data::dsInsert;
}
bool TF_Nota_Entrada_Detalhe_Item_Novo::ItemAlterado() {
  data::TQuery& q = Item();
  if (q.UpdatesPending()) return true;
  for (data::TQuery* lado : {Q_Objeto_Custo_Empenho_, Q_Viagem_Despesa, Q_LoteValidade,
                             Q_Localizacao_Bem, Q_SeriePlaca, Q_CiapBem, Q_Adicao, Q_Bem})
    if (lado && lado->Active() &&
        (lado->UpdatesPending() || lado->State() == data::dsEdit ||
         lado->State() == data::dsInsert))
      return true;
  if (!ItemEditando()) return false;
  if (aoMostrar_.size() != static_cast<std::size_t>(q.FieldCount())) return true;
  for (int i = 0; i < q.FieldCount(); ++i) {
    const rtl::Variant v = q.Fields()[i]->Value();
    const rtl::Variant& antes = aoMostrar_[static_cast<std::size_t>(i)];
    if (v.IsNull() != antes.IsNull()) return true;
    if (!v.IsNull() && v.AsString() != antes.AsString()) return true;
  }
  return false;
}
char TF_Nota_Entrada_Detalhe_Item_Novo::LetraSituacao() {
  data::TField* f = Nota().FindField("SITUACAO");
  const std::string s = f ? Apara(Txt(f->Value())) : std::string();
  return s.empty() ? 0 : s[0];
}
int TF_Nota_Entrada_Detalhe_Item_Novo::CategoriaInt(const char* campo) {
  if (!Q_Categoria->Active() || Q_Categoria->IsEmpty()) return 0;
  data::TField* f = Q_Categoria->FindField(campo);
  return f ? static_cast<int>(Num(f->Value())) : 0;
}
int TF_Nota_Entrada_Detalhe_Item_Novo::CodigoPaisEmpresa() {
  return static_cast<int>(Num(LeConfiguracao("CODIGO_PAIS_EMPRESA")));
}

// ------------------------------------------------------------ the detail window's calls

void TF_Nota_Entrada_Detalhe_Item_Novo::NovoRegistro(data::TQuery& itens) {
  DS_Item->SetDataSet(&itens);
  // The detail's insert handler asks whether the row comes from the add button.
  ClickAdiciona_ = true;
  TF_DetailGrid2::NovoRegistro(itens);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AlteraRegistro(data::TQuery& itens) {
  DS_Item->SetDataSet(&itens);
  ClickAdiciona_ = false;
  TF_DetailGrid2::AlteraRegistro(itens);
}

vcl::TDBFieldBinding* TF_Nota_Entrada_Detalhe_Item_Novo::DescricaoCredito(bool tipo) {
  if (tipo) return DBText15;
  return DBText14;
}

TWinControl* TF_Nota_Entrada_Detalhe_Item_Novo::Campo(Controle c) {
  switch (c) {
    case Controle::Material:
      return DBEdit1;
    case Controle::BotaoMaterial:
      return b_fornecedor;
    case Controle::Almoxarifado:
      return DBEdit11;
    case Controle::BotaoAlmoxarifado:
      return b_almoxarifado;
    case Controle::CodigoFornecedor:
      return Edit1;
    case Controle::QuantidadeCompra:
      return DBEdit13;
    case Controle::AliquotaIcms:
      return DBEdit4;
    case Controle::ValorIcms:
      return DBEdit44;
    case Controle::AliquotaIpi:
      return DBEdit5;
    case Controle::ValorIpi:
      return DBEdit48;
    case Controle::AliquotaPis:
      return DBEdit53;
    case Controle::ValorPis:
      return DBEdit56;
    case Controle::AliquotaCofins:
      return DBEdit54;
    case Controle::ValorCofins:
      return DBEdit57;
    case Controle::ReducaoIcms:
      return DBEdit16;
    case Controle::AliquotaInternaDifal:
      return DBEdit37;
    case Controle::NotaRemessa:
      return edtNotaRemessa;
    case Controle::FormatoIcmsSt:
      return DBLCBFormatoICMSST;
    case Controle::BaseIcmsSt:
      return DbEdtBaseAproveitamentoICMSST;
    case Controle::AliquotaIcmsSt:
      return DbEdtAliquotaAproveitamentoICMSST;
    case Controle::ValorIcmsSt:
      return DbEdtValorAproveitamentoICMSST;
    case Controle::QuantidadeCaixa:
      return DBEdit19;
    case Controle::BaseCredito:
      return DBEdit49;
    case Controle::TipoCredito:
      return DBEdit50;
    case Controle::UfDesembaraco:
      return DBEdit66;
    case Controle::Intermediador:
      return DBIntermediador;
    case Controle::CodigoBem:
      return DBEdit29;
    case Controle::BotaoBem:  // a speed button, no window control; the show sets it
      return nullptr;
  }
  return nullptr;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::MostraPagina(const std::string& pagina,
                                                     const std::string& subPagina) {
  if (pagina == "ICMS ST") {
    if (TSICMSST->TabVisible()) PageControl4->SetActivePage(TSICMSST);
  } else if (pagina == "Importação") {
    if (TS_Importacao->TabVisible()) PageControl1->SetActivePage(TS_Importacao);
    MostraPaginaImportacao(subPagina);
  }
}

// ------------------------------------------------------------------------ creation

void TF_Nota_Entrada_Detalhe_Item_Novo::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  // What the close hands out to the assets is written in the item's own transaction, so a
  // discarded item leaves the assets as they were.
  OnCommit = [this](bool excluindo) {
    if (!excluindo) BensDoItemGravado();
    if (excluindo || !bensPendentes_) return;
    DistribuiObjetoCustoBens();
    bensPendentes_ = false;
  };
  // The viewer reads this window's database: it goes with the window, not outliving it.
  if (!F_Nota_Entrada_Detalhe_Item_RegrasImposto)
    F_Nota_Entrada_Detalhe_Item_RegrasImposto =
        vcl::Create<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>(this);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::FormDestroy(TObject*) {}

// ---------------------------------------------------------------------------- show

void TF_Nota_Entrada_Detalhe_Item_Novo::TiraPares() {
  valor_total_Old = valor_total_New = NumItem("VALOR_MERCADORIA");
  valor_frete_Old = valor_frete_New = NumItem("VALOR_FRETE");
  quantidade_Old = quantidade_new = qtd_compra_old = NumItem("QUANTIDADE_CONVERSAO");
  qtd_estoque_old = NumItem("QUANTIDADE_UND");
  valor_unitario_Old = valor_unitario_new = NumItem("VALOR_UNITARIO_ITEM");
  valor_ipi_Old = valor_ipi_New = NumItem("VALOR_IPI");
  desconto_Old = desconto_New = NumItem("PERCENTUAL_DESCONTO_ITEM");
  valorDescontoOld = valorDescontoNew = NumItem("VALOR_DESCONTO_ITEM");
  qtde_caixas_Old = qtde_caixas_New = NumItem("QUANTIDADE_CAIXA");
  base_Old = base_New = NumItem("BASE_CALCULO_ICMS");
  aliq_Old = aliq_New = NumItem("ICMS");
  aliq_red_Old = aliq_red_New = NumItem("REDUCAO_ICMS");
  sit_trib_Old = sit_trib_New = TxtItem("CODIGO_SITUACAO_TRIBUTARIA");
  sit_trib_pis_cofins_old = sit_trib_pis_cofins_new = TxtItem("SITUACAO_TRIBUTARIA_PIS");
  sitTribIPIOld = sitTribIPINew = TxtItem("SITUACAO_TRIBUTARIA_IPI");
  valorBaseCiapOld = valorBaseCiapNew = NumItem("VALOR_BASE_CIAP_BEM");
  Custo_medio_unit_old = Custo_medio_unit_new = NumItem("VALOR_UNITARIO");
  aliq_Desoneracao_Old = aliq_Desoneracao_New = NumItem("ALIQUOTA_DESONERACAO");
  aliq_estado_origem_old = aliq_estado_origem_new = NumItem("ALIQUOTA_ESTADO_ORIGEM");
  aliq_icms_interno_old = aliq_icms_interno_new = NumItem("ALIQUOTA_ICMS_INTERNO");
  Cfop_Old = CFOP_new = NumItem("CODIGO_NATUREZA_OPERACAO");
  codBemOld = codBemNew = NumItem("CODIGO_BEM_INICIAL");
  valor_icms_old = valor_icms_new = NumItem("VALOR_ICMS_NFE");
  Valor_Icms_Destacado_Nfe_Old = Valor_Icms_Destacado_Nfe_New = NumItem("VALOR_ICMS_DESTACADO_NFE");
  aliq_IPI_Old = aliq_IPI_New = NumItem("IPI");
  base_ipi_old = base_ipi_New = NumItem("BASE_CALCULO_IPI");
  base_pis_cofins_old = base_pis_cofins_new = NumItem("BASE_CALCULO_PIS");
  Base_Calculo_Cofins_old = Base_Calculo_Cofins_new = NumItem("BASE_CALCULO_COFINS");
  aliq_pis_old = aliq_pis_new = NumItem("ALIQUOTA_PERCENTUAL_PIS");
  aliq_cofins_old = aliq_cofins_new = NumItem("ALIQUOTA_PERCENTUAL_COFINS");
  base_iss_old = base_iss_new = NumItem("BASE_CALCULO_ISS");
  aliq_iss_old = aliq_iss_new = NumItem("ALIQUOTA_ISS");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::LayoutPorPais() {
  const bool iva = CodigoPaisEmpresa() == 5860;
  for (TDBCheckBox* c : {cbIcms, cbIpi, cbPis, cbCofins, CBICMSST, cbxDifAliquota})
    c->SetVisible(!iva);
  Label10->SetTop(iva ? 17 : 68);
  DBEdit10->SetTop(iva ? 13 : 64);
  GroupBox2->SetHeight(iva ? 45 : 89);
  for (TTabSheet* t : {TabSheet10, TSICMSST, TabSheet12, TabSheet13, TabSheet14})
    t->SetTabVisible(!iva);
  TabIVA->SetTabVisible(iva);
  PageControl4->SetActivePage(iva ? TabIVA : TabSheet10);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::FormShow(TObject* Sender) {
  data::TQuery& item = Item();
  data::TQuery& nota = Nota();
  const bool inserindo = item.State() == data::dsInsert;
  const bool editando = item.State() == data::dsEdit;
  const bool pelaNova = naTela_;  // shown again by the New button
  naTela_ = true;
  const char letra = LetraSituacao();
  const bool travada = letra == 'C' || letra == 'F' || letra == 'O' || letra == 'R';

  // 1-2: the set-up state.
  ValorUnitarioAntigo = NumItem("VALOR_UNITARIO");
  ReabreFormatoICMSSTRetido();
  executaVerificaSituacao = false;
  vCalculaQtdeEstoque = true;
  V_CodigoTipoTributacao = V_Diferimento = V_CodigoTipoReducao = 0;
  V_CodigoSituacaoTributaria.clear();
  V_Categoria_CreditaICMS = V_Categoria_CreditaIPI = 0;
  V_CteDifal = NotaCteCalculaDifal();

  // 3: bulletin items.
  temItensBoletim = true;
  if (detalhe_.vInformarQtdeAuxMovEstoque() == 1) {
    temItensBoletim = detalhe_.TemItensPedidoBoletim();
    if (!temItensBoletim) vCalculaQtdeEstoque = false;
  }

  // 4: imported notes and the situation.
  const bool importada = Num(nota.FieldByName("IMPORTADA")->Value()) == 1;
  if (importada && !travada) {
    HabilitaControles(pnlCodigo, false);
    HabilitaControles(pnlValores, false);
    for (TWinControl* c : std::vector<TWinControl*>{DBLookupComboBox1, DBEdit19, DBEdit15})
      c->SetEnabled(true);
    DBLookupComboBox1->SetReadOnly(false);
    DBEdit19->SetReadOnly(false);
    DBEdit15->SetReadOnly(false);
  } else if (!travada) {
    HabilitaControles(Panel1, true);
    HabilitaControles(PageControl1, true);
    HabilitaControles(pnlCodigo, true);
    HabilitaControles(pnlValores, true);
    MenuItem1->SetEnabled(true);
    MenuItem2->SetEnabled(true);
    DBLCBFormatoICMSST->SetReadOnly(false);
  }

  // 5-7: layout by the country, the category's credits and the pairs.
  LayoutPorPais();
  BuscaCreditosCategoria();
  if (Apara(TxtItem("ALIQUOTA_ESTADO_ORIGEM")).empty() && NumItem("ALIQUOTAESTADOORIGEM") > 0 &&
      ItemEditando())
    item.FieldByName("ALIQUOTA_ESTADO_ORIGEM")
        ->SetValue(item.FieldByName("ALIQUOTAESTADOORIGEM")->Value());
  TiraPares();
  V_CodigoTipoTributacao = Apara(TxtItem("CODIGO_SITUACAO_TRIBUTARIA")).empty()
                               ? -1
                               : static_cast<int>(NumItem("CODIGO_TIPO_TRIBUTACAO"));
  HabilitaIcmsDestacado(V_CodigoTipoTributacao);
  executaVerificaSituacao = true;

  // 8: the category.
  Q_Categoria->Close();
  Q_Categoria->ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA")
      ->SetValue(nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value());
  Q_Categoria->Open();
  controle_patrimonial_ = CategoriaInt("CONTROLE_PATRIMONIAL");
  vOperacaoControlePatrimonial_ =
      Q_Categoria->IsEmpty()
          ? std::string()
          : Txt(Q_Categoria->FieldByName("OPERACAO_CONTROLE_PATRIMONIAL")->Value());
  const bool pauta = CategoriaInt("SOLICITAR_BOLETIM_OCORRENCIA") == 1;
  ckbBaseICMSPauta->SetVisible(pauta);
  ckbBaseICMSSTPauta->SetVisible(pauta);

  // 9: an existing item's tax state.
  if (editando) {
    verifica_situacao(TAtualizacoes{});
    dbCheckImprimeObsLivrosClick(nullptr);
  }

  // 10-11.
  plano_contas_unificado = static_cast<int>(Num(LeConfiguracao("PLANO_CONTAS_UNIFICADO")));
  Panel5->SetVisible(plano_contas_unificado == 1);
  if (!editando) cbTipoAplicacao->SetEnabled(true);
  DBEdit1->SetEnabled(true);

  // 12: the warehouse.
  if (detalhe_.solicita_boletim_ocorrencia() == 0) {
    DBEdit11->SetEnabled(inserindo);
    b_almoxarifado->SetEnabled(inserindo);
    DBEdit11->SetColor(inserindo ? kCorEditavel : kCorSomenteLeitura);
  }

  // 13: the quantities of a note with nothing that delivers them.
  const bool semQuantidades = detalhe_.Estoque() == 0 && !detalhe_.TemOrdensCompraEntregues() &&
                              !detalhe_.TemBoletimOcorrencia();
  for (TDBEdit* e : {DBEdit19, DBEdit13, DBEdit3, DBEdit12, DBEdit17}) {
    e->SetEnabled(!semQuantidades);
    e->SetColor(semQuantidades ? kCorSomenteLeitura : kCorEditavel);
  }
  if (semQuantidades && ItemEditando())
    for (const char* c : {"QUANTIDADE_CAIXA", "QUANTIDADE_CONVERSAO", "QUANTIDADE_UND",
                          "VALOR_UNITARIO_ITEM", "PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM"})
      if (data::TField* f = item.FindField(c)) f->SetValue(0.0);

  // 14: the code edit and the first focus.
  MostraDistribuicaoFinanceira();
  const bool semDistribuicao =
      !Q_Objeto_Custo_Empenho_->Active() || Q_Objeto_Custo_Empenho_->IsEmpty();
  if (inserindo) {
    DBEdit1->SetEnabled(semDistribuicao);
    DBEdit1->SetColor(kCorEditavel);
    b_fornecedor->SetEnabled(true);
  } else if (Num(LeConfiguracao("COMPRA_GRADE")) == 1) {
    DBEdit1->SetEnabled(semDistribuicao);
    b_fornecedor->SetEnabled(!item.FieldByName("CODIGO_MATERIAL")->ReadOnly());
  } else {
    DBEdit1->SetEnabled(false);
    DBEdit1->SetColor(kCorSomenteLeitura);
    b_fornecedor->SetEnabled(false);
  }

  // 15: a new item started with the New button.
  if (inserindo && pelaNova) {
    LimpaObservacaoIcms();
    dbCheckImprimeObsLivros->SetEnabled(false);
  }

  // 16-17.
  FirstTabField = DBEdit1->Enabled()    ? static_cast<TWinControl*>(DBEdit1)
                  : DBEdit11->Enabled() ? static_cast<TWinControl*>(DBEdit11)
                  : DBEdit13->Enabled() ? static_cast<TWinControl*>(DBEdit13)
                                        : nullptr;
  TF_DetailGrid2::FormShow(Sender);
  if (ItemEditando() && Apara(TxtItem("UTILIZACAO")).empty())
    if (data::TField* f = item.FindField("UTILIZACAO")) f->SetValue(std::string("C"));

  // 18: the purchase units and the remembered values.
  Q_Unidade->Close();
  Q_Unidade->ParamByName("MATERIAL")->SetValue(item.FieldByName("CODIGO_MATERIAL")->Value());
  Q_Unidade->Open();
  DBLookupComboBox1->RefreshList();
  Qtde_Old = Redonda(4, NumItem("QUANTIDADE_CONVERSAO"));
  UNIDADE_MEDIDA_OLD = TxtItem("CODIGO_UNIDADE_MEDIDA");
  ValorAntigo = 0;
  bNovo = false;

  // 19-20: the lower tabs, all of later work: shown by the note, not yet usable.
  TabSheet2->SetTabVisible(CategoriaInt("OBJETO_CUSTO_ITEM_NOTA_ENTRADA") != 0 ||
                           cbTipoAplicacao->Checked());
  TabSheet1->SetTabVisible(controle_patrimonial_ == 1);
  TS_Importacao->SetTabVisible(CategoriaInt("IMPORTACAO") == 1);
  if (TS_Importacao->TabVisible()) MostraImportacao();
  MostraPatrimonio();
  MostraLoteValidade();
  // The lower panel also holds the lots, which a note of origin 'R' still dates: only its
  // distribution is closed.
  const bool remessa = Txt(nota.FieldByName("ORIGEM")->Value()) == "R";
  TabSheet2->SetEnabled(!remessa);

  // 21-22: boxes and the description.
  const bool caixas = CategoriaInt("UTILIZA_QUANTIDADE_CAIXA") == 1;
  Label23->SetVisible(caixas);
  DBEdit19->SetVisible(caixas);
  if (editando) {
    const bool servico = Txt(BuscaValor("ZELTA_MAT.MATERIAL", "TIPO_MATERIAL", "CODIGO_MATERIAL",
                                        item.FieldByName("CODIGO_MATERIAL")->Value())) == "S";
    DBMemo1->SetEnabled(servico);
    DBMemo1->SetColor(servico ? kCorEditavel : kCorSomenteLeitura);
  }

  // 23-24: the code row's panels and the tax box.
  PosicionaPaineisCodigo();
  const int pais = static_cast<int>(Num(nota.FieldByName("CODIGO_PAIS")->Value()));
  GroupBox1->SetVisible(!(pais != 55 && CodigoPaisEmpresa() != 5860));
  if (TabSheet2->TabVisible()) PageControl1->SetActivePage(TabSheet2);

  // 25: a closed note or one awaiting analysis is only looked at.
  if (letra == 'F' || letra == 'O') {
    lblPrevProcessoPrincipal->SetEnabled(false);
    lblPrevProcessoAdicional->SetEnabled(false);
    HabilitaControles(Panel1, false);
    HabilitaControles(PageControl1, false);
    HabilitaControles(pnlCodigo, false);
    HabilitaControles(pnlValores, false);
    HabilitaControles(GroupBox1, false);
    HabilitaControles(GroupBox2, false);
    MenuItem1->SetEnabled(false);
    MenuItem2->SetEnabled(false);
    DBLCBFormatoICMSST->SetReadOnly(true);
    for (TControl* c : std::vector<TControl*>{B_Novo, B_Grava}) c->SetEnabled(false);
    Novo1->SetEnabled(false);
    Grava1->SetEnabled(false);
  } else {
    for (TControl* c : std::vector<TControl*>{B_Novo, B_Grava}) c->SetEnabled(true);
    Novo1->SetEnabled(true);
    Grava1->SetEnabled(true);
  }

  // 26-27.
  if (data::TField* f = item.FindField("NUMERO_PARCELA_CIAP_BEM"); f && ItemEditando()) {
    const double parcelas =
        inserindo ? 0
                  : Num(BuscaValor("ZELTA_MAT.ITEM_ENTRADA", "NUMERO_PARCELA_CIAP_BEM",
                                   "SEQUENCIAL_ITEM_ENTRADA",
                                   item.FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value()));
    if (Num(f->Value()) != parcelas) f->SetValue(parcelas);
  }
  AjustaForm();
  validaBaseCiap = true;

  // 28: the item's discount while the note's header holds none.
  TWinControl* descontoNota = detalhe_.CampoDescontoNota();
  const bool descontoLivre =
      !descontoNota || !descontoNota->Enabled() || Num(nota.FieldByName("DESCONTOS")->Value()) == 0;
  if (!semQuantidades) {
    DBEdit12->SetEnabled(descontoLivre);
    DBEdit17->SetEnabled(descontoLivre);
  }

  // 29.
  old_total_item = new_total_item = inserindo ? 0 : NumItem("VALOR_MERCADORIA");
  btnDespesa->SetEnabled(b_exc_obj_custo_empenho->Enabled());

  // 30: the stock quantity is computed unless the category asks it typed.
  if (detalhe_.vInformarQtdeAuxMovEstoque() != 1 || temItensBoletim) {
    DBTxtQdtEstoque->SetBounds(DBTxtQdtEstoque->Left(), DBTxtDescUnidadeEntrada->Top(),
                               DBTxtQdtEstoque->Width(), DBTxtDescUnidadeEntrada->Height());
    DBTxtQdtEstoque->SetReadOnly(true);
    DBTxtQdtEstoque->SetTabStop(false);
    DBTxtQdtEstoque->SetColor(clBtnFace);
    DBTxtQdtEstoque->SetBorderStyle(bsNone);
    TFont f = DBTxtQdtEstoque->Font();
    f.Color = clNavy;
    f.Style = {fsBold};
    DBTxtQdtEstoque->SetFont(f);
    vCalculaQtdeEstoque = true;
  } else {
    DBTxtQdtEstoque->SetBounds(DBTxtQdtEstoque->Left(), DBTxtDescUnidadeEntrada->Top() - 4,
                               DBTxtQdtEstoque->Width(), 21);
    DBTxtQdtEstoque->SetReadOnly(false);
    DBTxtQdtEstoque->SetTabStop(true);
    DBTxtQdtEstoque->SetColor(clWhite);
    DBTxtQdtEstoque->SetBorderStyle(bsSingle);
    TFont f = DBTxtQdtEstoque->Font();
    f.Color = clWindowText;
    f.Style = {};
    DBTxtQdtEstoque->SetFont(f);
    Label23->SetVisible(false);
    DBEdit19->SetVisible(false);
    if (ItemEditando())
      if (data::TField* c = item.FindField("QUANTIDADE_CAIXA")) c->Clear();
    qtde_caixas_Old = qtde_caixas_New = 0;
    vCalculaQtdeEstoque = false;
  }

  // 31: the release switches follow the stored flags, then the situations.
  for (TDBCheckBox* c : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoPIS,
                         chkLiberadoCOFINS, chkLiberadoISS, chkLiberadaValorDesoneracao})
    chkLiberadoICMSClick(c);
  CKLIBERABASEDIFClick(CKLIBERABASEDIF);
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  DBEdit20Exit(nullptr);
  DBEdit38Exit(nullptr);
  DBEdit51Exit(nullptr);
  HabilitaAbaDifal();
  MostraPrevidencia();
  VerificaImpostoEntradaAutomatico();
  AtualizaIcmsDestacado();
  chkPossuiContribuicaoClick(nullptr);
  HabilitaCamposDesoneracao(CategoriaInt("POSSUI_REGIME_ESPECIAL"));
  Edt_ValorDiferencialAliquota->SetEnabled(false);
  Edt_ValorDiferencialAliquota->SetColor(clInactiveBorder);
  AtualizaDiferencialAliquota();
  if (letra == 'F' || letra == 'O') {
    // The handlers above re-enable what their tax state allows; the note is only looked at.
    HabilitaControles(GroupBox1, false);
    HabilitaControles(GroupBox2, false);
  }
  // The row as the clerk finds it: leaving it unchanged asks nothing.
  aoMostrar_.clear();
  for (int i = 0; i < item.FieldCount(); ++i) aoMostrar_.push_back(item.Fields()[i]->Value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::PosicionaPaineisCodigo() {
  const bool remessa = detalhe_.vRealizaApontamentoRetornoNotaRemessa() == 1;
  pnlNotaSaida->SetVisible(remessa);
  int x = remessa ? pnlNotaSaida->Left() + pnlNotaSaida->Width() : 0;
  pnlFabricante->SetLeft(x);
  x += pnlFabricante->Width();
  pnlAplicacaoDireta->SetLeft(x);
}

// ----------------------------------------------------------------------- placement

void TF_Nota_Entrada_Detalhe_Item_Novo::AjustaForm() {
  bool abas = false;
  for (TTabSheet* t : {TabSheet2, TabLoteValidade, TabSheet1, TS_Importacao})
    abas = abas || t->TabVisible();
  Panel1->SetVisible(abas);
  const int altura = abas ? kAlturaComAbas : kAlturaSemAbas;
  int l = Left(), t = Top();
  l = std::max(0, std::min(l, Screen->Width() - Width()));
  t = std::max(0, std::min(t, Screen->Height() - kMargemInferior - altura));
  TF_DetailGrid2::SetBounds(l, t, Width(), altura);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::WMMove(int& left, int& top) {
  left = std::max(0, std::min(left, Screen->Width() - Width()));
  top = std::max(0, std::min(top, Screen->Height() - Height()));
}

// ------------------------------------------------------------------ buttons and tabs

void TF_Nota_Entrada_Detalhe_Item_Novo::B_GravaClick(TObject* Sender) {
  Valor_Total();
  Valor_Unitario();
  detalhe_.ReabreTotalCusto();
  if (chkPossuiContribuicao->Checked() &&
      (NumItem("CODIGO_TIPO_IMPOSTO") == 0 || NumItem("CODIGO_TIPO_SERVICO") == 0)) {
    MessageDlg(
        "Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço do item da "
        "Nota de Entrada!",
        mtWarning, {mbOK});
    return;
  }
  TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_NovoClick(TObject* Sender) {
  bNovo = true;
  cbGerarCIAP->SetTag(0);
  ClickAdiciona_ = true;
  TF_DetailGrid2::B_NovoClick(Sender);
  bNovo = false;
  DBEdit11->SetEnabled(true);
  b_almoxarifado->SetEnabled(true);
  Item().FieldByName("CODIGO_MATERIAL")->SetReadOnly(false);
  b_fornecedor->SetEnabled(true);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_SairClick(TObject* Sender) {
  if (B_Grava->Enabled()) {
    TF_DetailGrid2::B_SairClick(Sender);
    return;
  }
  // A note only looked at: nothing of the row is kept and nothing is asked.
  data::TQuery& item = Item();
  item.CancelUpdates();
  if (item.State() == data::dsEdit || item.State() == data::dsInsert) item.Cancel();
  Close();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Despesa1Click(TObject*) {
  btnDespesa->Click();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::PageControl1Change(TObject*) {
  // The side records hang on a stored item.
  data::TQuery& item = Item();
  if (item.State() == data::dsInsert) {
    Grava();
    if (item.State() == data::dsBrowse) item.Edit();
    Q_LoteValidade->Tag = 1;
  }
  if (PageControl1->ActivePage() == TabLoteValidade) AtivaLoteValidade();
}

// ---------------------------------------------------------------------------- close

void TF_Nota_Entrada_Detalhe_Item_Novo::FormClose(TObject* Sender, TCloseAction& Action) {
  (void)Sender;
  data::TQuery& item = Item();
  Action = caHide;
  if (!validaSomaParcelaCIAPBem()) {
    Action = caNone;
    return;
  }
  // The asset locations' cost objects: asked now, written with the item's save.
  bensPendentes_ = false;
  if (TabSheet9->TabVisible() && TabSheet1->TabVisible()) {
    const rtl::Variant qtd = item.FieldByName("QUANTIDADE_CONVERSAO")->Value();
    if (!qtd.IsNull() && qtde_objeto != Num(qtd) &&
        MessageDlg("A soma das quantidades informada na aba Patrimônio->Localização->Objeto "
                   "Custo deverá ser igual a quantidade Compra do Item da Nota! Deseja continuar?",
                   mtConfirmation, mbYesNo) != mrYes) {
      Action = caNone;
      return;
    }
    bensPendentes_ = true;
  }
  // Lots: their total must be the stock quantity.
  const char letra = LetraSituacao();
  if (TxtItem("UTILIZA_LOTE_VALIDADE") == "S" &&
      Num(Nota().FieldByName("TRANSFERENCIA")->Value()) == 0 && letra != 'C' && letra != 'R') {
    Q_TotalLote->Close();
    Q_TotalLote->ParamByName("SEQUENCIAL_ITEM_ENTRADA")
        ->SetValue(item.FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value());
    Q_TotalLote->Open();
    if (Num(Q_TotalLote->FieldByName("QUANTIDADE")->Value()) != NumItem("QUANTIDADE_UND")) {
      MessageDlg("Quantidade da Nota divergente da Quantidade do Lote!", mtError, {mbOK});
      if (item.State() == data::dsBrowse) item.Edit();
      bensPendentes_ = false;
      Action = caNone;
      return;
    }
    if (Q_LoteValidade->Active() &&
        (Q_LoteValidade->State() == data::dsEdit || Q_LoteValidade->State() == data::dsInsert))
      Q_LoteValidade->Post();
    data::TQuery apaga(&Database1());
    apaga.SetSQLText(
        "DELETE FROM ZELTA_MAT.LOTE_VALIDADE WHERE QUANTIDADE = 0 AND SEQUENCIAL_ITEM_ENTRADA = "
        ":SEQUENCIAL_ITEM_ENTRADA");
    apaga.ParamByName("SEQUENCIAL_ITEM_ENTRADA")
        ->SetValue(item.FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value());
    apaga.ExecSQL();
  }
  // Pending changes. A row the clerk left as the show made it is let go as a No would, without
  // a question about changes nobody made.
  if (ItemEditando()) item.UpdateRecord();
  if (item.UpdatesPending() || ItemEditando()) {
    switch (ItemAlterado() ? MessageDlg("Dados alterados. Deseja gravar o registro?",
                                        mtConfirmation, mbYesNoCancel)
                           : mrNo) {
      case mrYes:
        try {
          Grava();
        } catch (const EScriptFailure&) {
          throw;
        } catch (...) {
          // A refused save keeps the window open on the row and shows why.
          Action = caNone;
          bensPendentes_ = false;
          Application->HandleException(this);
          return;
        }
        break;
      case mrNo: {
        const bool inserindo = item.State() == data::dsInsert;
        if (item.UpdatesPending() || item.State() == data::dsEdit) {
          const bool rateio = CategoriaInt("OBJETO_CUSTO_ITEM_NOTA_ENTRADA") == 1 ||
                              NumItem("APLICACAO_DIRETA") == 1;
          if (rateio && !detalhe_.Verifica_RateioItem()) {
            if (item.State() == data::dsBrowse) item.Edit();
            Action = caNone;
            return;
          }
        } else if (inserindo) {
          item.FieldByName("CODIGO_MATERIAL")->Clear();
        }
        Cancela();
        bensPendentes_ = false;  // a discarded item leaves its assets as they were
        break;
      }
      default:
        Action = caNone;
        bensPendentes_ = false;
        return;
    }
  }
  // Saved before the close (its save wrote them) or unchanged: an item already stored gets its
  // assets handed out in a transaction of their own.
  if (bensPendentes_ && item.State() == data::dsBrowse && !item.UpdatesPending()) {
    data::TDatabase& db = Banco();
    const bool propria = !db.InTransaction();
    if (propria) db.StartTransaction();
    try {
      DistribuiObjetoCustoBens();
      if (propria) db.Commit();
    } catch (...) {
      if (propria && db.InTransaction()) db.Rollback();
      bensPendentes_ = false;
      throw;
    }
  }
  bensPendentes_ = false;
  cbGerarCIAP->SetTag(0);
  naTela_ = false;
}

// ---------------------------------------------------------------------------- start-up

void RegistraJanelaItemEntradaNovo() {
  RegistraJanelaItemEntrada(
      [](IJanelaNotaEntradaItens& detalhe) -> std::unique_ptr<IJanelaItemEntrada> {
        return std::unique_ptr<IJanelaItemEntrada>(
            vcl::Create<TF_Nota_Entrada_Detalhe_Item_Novo>(detalhe));
      });
}

// ------------------------------------------------------------- the tax block's controls

namespace {

template <class F>
void CadaControleImposto(TF_Nota_Entrada_Detalhe_Item_Novo& j, F f) {
  for (TControl* c : std::vector<TControl*>{j.DBEdit18,
                                            j.b_cfop,
                                            j.DBEdit20,
                                            j.b_STributaria,
                                            j.DBEdit4,
                                            j.DBEdit16,
                                            j.edtIcmsDiferido,
                                            j.DBEdit45,
                                            j.DBEdit37,
                                            j.DbEdtAliquotaRedAproveitamentoICMSST,
                                            j.DbEdtAliquotaAproveitamentoICMSST,
                                            j.Edt_AliquotaEstadoOrigem,
                                            j.DBLCBFormatoICMSST,
                                            j.DBEdit38,
                                            j.SpeedButton11,
                                            j.DBEdit5,
                                            j.DBEdit49,
                                            j.b_base_credito,
                                            j.DBEdit50,
                                            j.b_tipo_credito,
                                            j.DBEdit51,
                                            j.b_sit_pis_cofins,
                                            j.DBEdit53,
                                            j.DBEdit54,
                                            j.DBEdit55})
    f(c);
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::CorCamposImpostos(TColor cor) {
  CadaControleImposto(*this, [cor](TControl* c) {
    if (dynamic_cast<TDBEdit*>(c)) c->SetColor(cor);
  });
  DBText13->SetColor(cor);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::LimpaCamposImpostos() {
  if (ItemEditando())
    for (const char* c : {"CODIGO_NATUREZA_OPERACAO",
                          "DESCRICAO_NATUREZA_OPERACAO",
                          "CODIGO_SITUACAO_TRIBUTARIA",
                          "DESCRICAO_SITUACAO_TRIBUTARIA",
                          "ICMS",
                          "REDUCAO_ICMS",
                          "ICMS_DIFERIDO",
                          "DIFERENCIAL_ALIQUOTA",
                          "ALIQUOTA_ICMS_INTERNO",
                          "ALIQUOTA_REDUCAO_ICMS_ST",
                          "ALIQUOTA_ICMS_ST",
                          "ALIQUOTA_ESTADO_ORIGEM",
                          "FORMATO_ICMS_ST_RETIDO",
                          "SITUACAO_TRIBUTARIA_IPI",
                          "DESCRICAO_SITUACAO_IPI",
                          "IPI",
                          "CODIGO_BASE_CREDITO",
                          "DESCRICAO_BASE_CREDITO",
                          "CODIGO_TIPO_CREDITO",
                          "DESCRICAO_TIPO_CREDITO",
                          "SITUACAO_TRIBUTARIA_PIS",
                          "ALIQUOTA_PERCENTUAL_PIS",
                          "ALIQUOTA_PERCENTUAL_COFINS",
                          "CREDITO_PRESUMIDO_PIS_COFINS"})
      if (data::TField* f = Item().FindField(c)) f->Clear();
  CadaControleImposto(*this, [](TControl* c) { c->SetEnabled(false); });
  CorCamposImpostos(clBtnFace);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::BloqueiaCamposImpostos() {
  CadaControleImposto(*this, [](TControl* c) { c->SetEnabled(false); });
  for (TDBCheckBox* c : {cbIcms, cbIpi, cbPis, cbCofins, CBICMSST, cbxDifAliquota})
    c->SetEnabled(false);
  CorCamposImpostos(clBtnFace);
}
