#include "inbound/detail/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

#include "frame/forms/C_Global_Form.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"

using namespace vcl;

TF_Nota_Entrada_Detalhe_Item_RegrasImposto* F_Nota_Entrada_Detalhe_Item_RegrasImposto = nullptr;

namespace {

// The rule's own columns and what the grid shows for its codes.
constexpr const char* kSqlIcms =
    "SELECT P.*, C.DESCRICAO DESCRICAO_CATEGORIA_ENTRADA, CF.CODIGO_NCM,\n"
    "       CASE NVL(P.NATUREZA_ESTABELECIMENTO, 0) WHEN 1 THEN 'Distribuidor'\n"
    "            WHEN 2 THEN 'Fabricante' WHEN 3 THEN 'Operador Logístico'\n"
    "            WHEN 4 THEN 'Importador' ELSE NULL END DESCRICAO_NATUREZA,\n"
    "       CASE NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) WHEN 1 THEN 'Consumidor'\n"
    "            WHEN 2 THEN 'Simples Nacional' ELSE NULL END DESCRICAO_ENQUADRAMENTO,\n"
    "       CASE WHEN P.DIFAL_FORMA_CALCULO = 'D' THEN 'Base Dupla (Por Dentro)'\n"
    "            ELSE 'Base Única (Por Fora)' END DESCRICAO_DIFAL_FORMA_CALCULO,\n"
    "       0 SELECIONADO\n"
    "  FROM ZELTA_FIS.PARAMETRO_IMP_ENT_ICMS P\n"
    "  JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
    "    ON C.SEQUENCIAL_CATEGORIA_ENTRADA = P.SEQUENCIAL_CATEGORIA_ENTRADA\n"
    "  LEFT JOIN ZELTA_FIS.CLASSIFICACAO_FISCAL CF\n"
    "    ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
    " WHERE P.ID_PARAMETRO_IMP_ENT_ICMS = :id_parametro_imp_ent_icms";
constexpr const char* kSqlIpi =
    "SELECT P.*, C.DESCRICAO DESCRICAO_CATEGORIA_ENTRADA, F.RAZAO_SOCIAL, F.CGC, CF.CODIGO_NCM\n"
    "  FROM ZELTA_FIS.PARAMETRO_IMP_ENT_IPI P\n"
    "  JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
    "    ON C.SEQUENCIAL_CATEGORIA_ENTRADA = P.SEQUENCIAL_CATEGORIA_ENTRADA\n"
    "  LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = P.ID_ENTIDADE\n"
    "  LEFT JOIN ZELTA_FIS.CLASSIFICACAO_FISCAL CF\n"
    "    ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
    " WHERE P.ID_PARAMETRO_IMP_ENT_IPI = :id_parametro_imp_ent_ipi\n"
    " ORDER BY F.CODIGO_FORNECEDOR";
constexpr const char* kSqlPisCofins =
    "SELECT P.*, C.DESCRICAO DESCRICAO_CATEGORIA_ENTRADA, F.RAZAO_SOCIAL, F.CGC, CF.CODIGO_NCM,\n"
    "       CASE NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) WHEN 1 THEN 'Pessoa Jurídica'\n"
    "            WHEN 2 THEN 'Pessoa Física' WHEN 3 THEN 'Consumidor Final'\n"
    "            ELSE NULL END DESCRICAO_ENQUADRAMENTO\n"
    "  FROM ZELTA_FIS.PARAMETRO_IMP_ENT_PISCOFINS P\n"
    "  JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
    "    ON C.SEQUENCIAL_CATEGORIA_ENTRADA = P.SEQUENCIAL_CATEGORIA_ENTRADA\n"
    "  LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = P.ID_ENTIDADE\n"
    "  LEFT JOIN ZELTA_FIS.CLASSIFICACAO_FISCAL CF\n"
    "    ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
    " WHERE P.ID_PARAMETRO_IMP_ENT_PISCOFINS = :id_parametro_imp_ent_piscofins\n"
    " ORDER BY F.CODIGO_FORNECEDOR";

constexpr const char* kData = "dd/mm/yyyy hh:mm";
constexpr const char* kValor = ",0.00;-,0.00";

struct TLinha {
  const char* legenda;
  const char* campo;
  const char* formato;
  bool visivel;
};

constexpr TLinha kLinhasIcms[] = {
    {"Código Regra", "ID_PARAMETRO_IMP_ENT_ICMS", "", true},
    {"Código Categoria", "SEQUENCIAL_CATEGORIA_ENTRADA", "", true},
    {"Categoria", "DESCRICAO_CATEGORIA_ENTRADA", "", true},
    {"UF Origem", "UF_ORIGEM", "", true},
    {"UF Destino", "UF_DESTINO", "", true},
    {"Natureza", "NATUREZA_ESTABELECIMENTO", "", false},
    {"Natureza", "DESCRICAO_NATUREZA", "", true},
    {"Enquadramento", "ENQUADRAMENTO_ESTABELECIMENTO", "", false},
    {"Enquadramento", "DESCRICAO_ENQUADRAMENTO", "", true},
    {"Classificação Fiscal", "ID_CLASSIFICACAO_FISCAL", "", false},
    {"NCM", "CODIGO_NCM", "", true},
    {"Data Inicial", "DATA_INICIAL", kData, true},
    {"Data Final", "DATA_FINAL", kData, true},
    {"CFOP", "CODIGO_NATUREZA_OPERACAO", "", true},
    {"CST", "CODIGO_SITUACAO_TRIBUTARIA", "", true},
    {"Alíquota", "ALIQUOTA", kValor, true},
    {"Redução", "ALIQUOTA_REDUCAO", kValor, true},
    {"ST Interna", "PERC_ST_INTERNO", kValor, true},
    {"ST MVA", "PERC_ST_MVA", kValor, true},
    {"ST Redução", "PERC_ST_REDUCAO", kValor, true},
    {"Alíquota Diferimento", "ALIQUOTA_DIFERIMENTO", kValor, true},
    {"Usuário Criação", "USUARIO_CRIACAO", "", true},
    {"Data Criação", "DATA_CRIACAO", kData, true},
    {"Usuário Alteração", "USUARIO_ALTERACAO", "", true},
    {"Data Alteração", "DATA_ALTERACAO", kData, true},
    {"Alíquota Origem", "ALIQUOTA_ORIGEM", kValor, true},
    {"Alíq. ICMS Interno", "ALIQUOTA_ICMS_INTERNO", kValor, true},
    {"Alíquota Diferencial", "ALIQUOTA_DIFERENCIAL", kValor, true},
    {"Forma Cálculo", "DESCRICAO_DIFAL_FORMA_CALCULO", "", true},
    {"Selecionado", "SELECIONADO", "", false},
};
constexpr TLinha kLinhasIpi[] = {
    {"Código Regra", "ID_PARAMETRO_IMP_ENT_IPI", "", true},
    {"Código Categoria", "SEQUENCIAL_CATEGORIA_ENTRADA", "", true},
    {"Categoria", "DESCRICAO_CATEGORIA_ENTRADA", "", true},
    {"Fornecedor", "ID_ENTIDADE", "", true},
    {"CNPJ", "CGC", "", true},
    {"Razão Social", "RAZAO_SOCIAL", "", true},
    {"Classificação Fiscal", "ID_CLASSIFICACAO_FISCAL", "", false},
    {"NCM", "CODIGO_NCM", "", true},
    {"Data Inicial", "DATA_INICIAL", kData, true},
    {"Data Final", "DATA_FINAL", kData, true},
    {"CST", "CODIGO_SITUACAO_TRIBUTARIA", "", true},
    {"Alíquota", "ALIQUOTA", kValor, true},
    {"Usuário Criação", "USUARIO_CRIACAO", "", true},
    {"Data Criação", "DATA_CRIACAO", kData, true},
    {"Usuário Alteração", "USUARIO_ALTERACAO", "", true},
    {"Data Alteração", "DATA_ALTERACAO", kData, true},
};
constexpr TLinha kLinhasPisCofins[] = {
    {"Código Regra", "ID_PARAMETRO_IMP_ENT_PISCOFINS", "", true},
    {"Código Categoria", "SEQUENCIAL_CATEGORIA_ENTRADA", "", true},
    {"Categoria", "DESCRICAO_CATEGORIA_ENTRADA", "", true},
    {"Fornecedor", "ID_ENTIDADE", "", true},
    {"CNPJ", "CGC", "", true},
    {"Razão Social", "RAZAO_SOCIAL", "", true},
    {"Enquadramento", "ENQUADRAMENTO_ESTABELECIMENTO", "", false},
    {"Enquadramento", "DESCRICAO_ENQUADRAMENTO", "", true},
    {"Classificação Fiscal", "ID_CLASSIFICACAO_FISCAL", "", false},
    {"NCM", "CODIGO_NCM", "", true},
    {"Data Inicial", "DATA_INICIAL", kData, true},
    {"Data Final", "DATA_FINAL", kData, true},
    {"Base de Crédito", "CODIGO_BASE_CREDITO", "", true},
    {"Tipo de Crédito", "CODIGO_TIPO_CREDITO", "", true},
    {"CST", "CODIGO_SITUACAO_TRIBUTARIA", "", true},
    {"Alíquota PIS", "ALIQUOTA_PIS", kValor, true},
    {"Alíquota COFINS", "ALIQUOTA_COFINS", kValor, true},
    {"Crédito Presumido", "CREDITO_PRESUMIDO", kValor, true},
    {"Usuário Criação", "USUARIO_CRIACAO", "", true},
    {"Data Criação", "DATA_CRIACAO", kData, true},
    {"Usuário Alteração", "USUARIO_ALTERACAO", "", true},
    {"Data Alteração", "DATA_ALTERACAO", kData, true},
};

// The rate columns each rule shows with two decimals.
constexpr const char* kTaxasIcms[] = {"ALIQUOTA",
                                      "ALIQUOTA_REDUCAO",
                                      "PERC_ST_INTERNO",
                                      "PERC_ST_MVA",
                                      "PERC_ST_REDUCAO",
                                      "ALIQUOTA_DIFERIMENTO",
                                      "ALIQUOTA_DIFERENCIAL",
                                      "ALIQUOTA_ORIGEM",
                                      "ALIQUOTA_ICMS_INTERNO"};
constexpr const char* kTaxasIpi[] = {"ALIQUOTA"};
constexpr const char* kTaxasPisCofins[] = {"ALIQUOTA_PIS", "ALIQUOTA_COFINS", "CREDITO_PRESUMIDO"};

template <std::size_t N>
void Linhas(TcxDBVerticalGrid* g, const TLinha (&linhas)[N]) {
  for (const TLinha& l : linhas) g->AddRow(l.legenda, l.campo, l.formato, l.visivel);
}

template <std::size_t N>
void Reabre(data::TQuery* q, const char* parametro, double id, const char* const (&taxas)[N]) {
  q->Close();
  q->ParamByName(parametro)->SetAsFloat(id);
  q->Open();
  for (const char* campo : taxas)
    if (data::TField* f = q->FindField(campo)) f->SetDisplayFormat("#,0.00");
}

}  // namespace

TF_Nota_Entrada_Detalhe_Item_RegrasImposto::TF_Nota_Entrada_Detalhe_Item_RegrasImposto(
    TComponent* AOwner)
    : TForm(AOwner) {
  SetName("F_Nota_Entrada_Detalhe_Item_RegrasImposto");
  const TFaixaFerramentas faixa = MontaFaixaFerramentas(this);
  Panel_ToolBar = faixa.Panel_ToolBar;
  ToolBar1 = faixa.ToolBar1;
  B_Sair = NovoBotaoFerramenta(this, ToolBar1, "B_Sair", "&Sair", "Fechar a janela");
  B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };
  SetCaption("Regras de Impostos de Entrada");
  SetBorderStyle(bsSizeable);
  SetPosition(poScreenCenter);
  SetClientWidth(1008);
  SetClientHeight(561);

  auto consulta = [this](const char* nome, const char* sql) {
    auto* q = Own<data::TQuery>(this, nome, "TQuery", &Database1());
    q->SetSQLText(sql);
    q->SetCachedUpdates(true);
    return q;
  };
  auto fonte = [this](const char* nome, data::TQuery* q) {
    auto* ds = Own<data::TDataSource>(this, nome, "TDataSource");
    ds->SetDataSet(q);
    return ds;
  };
  Q_ICMS = consulta("Q_ICMS", kSqlIcms);
  Q_IPI = consulta("Q_IPI", kSqlIpi);
  Q_PISCOFINS = consulta("Q_PISCOFINS", kSqlPisCofins);
  DS_ICMS = fonte("DS_ICMS", Q_ICMS);
  DS_IPI = fonte("DS_IPI", Q_IPI);
  DS_PISCOFINS = fonte("DS_PISCOFINS", Q_PISCOFINS);

  auto grupo = [this](const char* nome, const char* legenda) {
    auto* g = new TGroupBox(this);
    g->SetName(nome);
    g->SetParent(this);
    g->SetCaption(legenda);
    g->SetAlign(alLeft);
    return g;
  };
  auto grade = [this](TGroupBox* pai, const char* nome, data::TDataSource* ds) {
    auto* g = new TcxDBVerticalGrid(this);
    g->SetName(nome);
    g->SetParent(pai);
    g->SetAlign(alClient);
    g->SetHeaderWidth(130);
    g->SetDataSource(ds);
    return g;
  };
  GroupBoxICMS = grupo("GroupBoxICMS", " ICMS ");
  GroupBoxIPI = grupo("GroupBoxIPI", " IPI ");
  GroupBoxPISCOFINS = grupo("GroupBoxPISCOFINS", " PIS/COFINS ");
  cxDBVerticalGridICMS = grade(GroupBoxICMS, "cxDBVerticalGridICMS", DS_ICMS);
  cxDBVerticalGridIPI = grade(GroupBoxIPI, "cxDBVerticalGridIPI", DS_IPI);
  cxDBVerticalGridPISCOFINS = grade(GroupBoxPISCOFINS, "cxDBVerticalGridPISCOFINS", DS_PISCOFINS);
  Linhas(cxDBVerticalGridICMS, kLinhasIcms);
  Linhas(cxDBVerticalGridIPI, kLinhasIpi);
  Linhas(cxDBVerticalGridPISCOFINS, kLinhasPisCofins);

  OnShow = [this](TObject* s) { FormShow(s); };
  OnResize = [this](TObject* s) { FormResize(s); };
  FormResize(this);
}

TF_Nota_Entrada_Detalhe_Item_RegrasImposto::~TF_Nota_Entrada_Detalhe_Item_RegrasImposto() {
  if (F_Nota_Entrada_Detalhe_Item_RegrasImposto == this)
    F_Nota_Entrada_Detalhe_Item_RegrasImposto = nullptr;
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::ChamaTela(double idIcms, double idIpi,
                                                           double idPisCofins) {
  vID_ParametroICMS = idIcms;
  vID_ParametroIPI = idIpi;
  vID_ParametroPISCOFINS = idPisCofins;
  ShowModal();
  Close();
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::FormShow(TObject*) {
  Reabre(Q_ICMS, "id_parametro_imp_ent_icms", vID_ParametroICMS, kTaxasIcms);
  Reabre(Q_IPI, "id_parametro_imp_ent_ipi", vID_ParametroIPI, kTaxasIpi);
  Reabre(Q_PISCOFINS, "id_parametro_imp_ent_piscofins", vID_ParametroPISCOFINS, kTaxasPisCofins);
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::FormResize(TObject*) {
  const int largura = (Width() - 100) / 3;
  for (TGroupBox* g : {GroupBoxICMS, GroupBoxIPI, GroupBoxPISCOFINS}) g->SetWidth(largura);
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::B_SairClick(TObject*) {
  SetModalResult(mrCancel);
}

void AbreRegrasImpostoUltimoItem() {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT * FROM (SELECT NVL(I.ID_PARAMETRO_IMP_ENT_ICMS, 0) ICMS,"
      "       NVL(I.ID_PARAMETRO_IMP_ENT_IPI, 0) IPI,"
      "       NVL(I.ID_PARAMETRO_IMP_ENT_PISCOFINS, 0) PISCOFINS"
      "  FROM ZELTA_MAT.ITEM_ENTRADA I"
      "  JOIN ZELTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA"
      " WHERE N.CODIGO_EMPRESA = :EMPRESA"
      "   AND NVL(I.ID_PARAMETRO_IMP_ENT_ICMS, 0) + NVL(I.ID_PARAMETRO_IMP_ENT_IPI, 0)"
      "       + NVL(I.ID_PARAMETRO_IMP_ENT_PISCOFINS, 0) > 0"
      " ORDER BY I.SEQUENCIAL_ITEM_ENTRADA DESC) R WHERE ROWNUM <= 1");
  const rtl::Variant empresa = EmpresaAtual();
  q.ParamByName("EMPRESA")->SetAsFloat(empresa.IsNull() ? 0 : empresa.AsFloat());
  q.Open();
  if (q.IsEmpty()) {
    MessageDlg(
        "Nenhum item de nota de entrada desta empresa recebeu regras de impostos "
        "automáticas.",
        mtInformation, {mbOK}, 0);
    return;
  }
  // The menu is this viewer's caller: a viewer it creates lives for this one showing.
  const bool propria = F_Nota_Entrada_Detalhe_Item_RegrasImposto == nullptr;
  if (propria)
    F_Nota_Entrada_Detalhe_Item_RegrasImposto =
        Create<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>(nullptr);
  F_Nota_Entrada_Detalhe_Item_RegrasImposto->ChamaTela(q.FieldByName("ICMS")->AsFloat(),
                                                       q.FieldByName("IPI")->AsFloat(),
                                                       q.FieldByName("PISCOFINS")->AsFloat());
  if (propria) F_Nota_Entrada_Detalhe_Item_RegrasImposto->Free();
}
