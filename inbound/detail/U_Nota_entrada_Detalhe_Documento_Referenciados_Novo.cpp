#include "inbound/detail/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"

#include <cmath>

#include "frame/routines/Consulta.h"
#include "frame/DataModuleLibrary.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

std::string Txt(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}
double Num(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

void Foca(TWinControl* c) {
  if (c->Visible() && c->Enabled() && c->CanFocus()) c->SetFocus();
}

// The columns a page change or a new line leaves empty.
constexpr const char* kCamposLimpos[] = {
    "ID_NOTA_FISCAL_PRODUTOR", "NUMERO_DOCUMENTO", "SEQUENCIAL_ROMANEIO", "CODIGO_FORNECEDOR",
    "SERIE",                   "CHAVE_ACESSO",     "ESPECIE",             "ID_RECEBIMENTO_GADO",
    "CLIENTE_FORNECEDOR",      "DATA_ENTRADA",     "ID_CTE",              "DESCRICAO_FORNECEDOR",
    "DESCRICAO_NOTA",          "VALOR_FRETE"};

// An inbound note the owning note may reference (:NOTA): neither denied nor cancelled, not the
// note itself and not yet referenced by it; the party's CNPJ is the supplier's or the client's.
constexpr const char* kNotasEntradaReferenciaveis =
    " FROM ZELTA_MAT.NOTA_ENTRADA N"
    " LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR"
    " LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
    " WHERE NVL(N.SITUACAO, 'A') NOT IN ('R', 'C') AND N.SEQUENCIAL_NOTA_ENTRADA <> :NOTA"
    "   AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS D"
    "                    WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA"
    "                      AND D.NOTA_ENTRADA_RELACIONADA = N.SEQUENCIAL_NOTA_ENTRADA)";

// The producer note's models: key, text, species, and whether the note has an access key.
struct TModeloNP {
  int chave;
  const char* texto;
  const char* especie;
  bool chave_acesso;
};
constexpr TModeloNP kModelosNP[] = {{1, "1B - Nota Fiscal Avulsa", "NFP", false},
                                    {4, "04 - Nota Fiscal de Produtor", "NFP", false},
                                    {5, "55 - Nota Fiscal Eletrônica", "NFe", true},
                                    {6, "01 - Nota Fiscal Modelo 1", "NF", false},
                                    {7, "GTA - Guia Trânsito Animal", "GTA", false}};

// The entities registered as ranchers (entity type 5).
constexpr const char* kPecuaristas =
    " FROM ZELTA_VEN.ENTIDADE E WHERE EXISTS (SELECT 1 FROM ZELTA_VEN.RELACIONAMENTO_ENTIDADE R"
    "   JOIN ZELTA_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE"
    "  WHERE R.ID_ENTIDADE = E.ID_ENTIDADE AND T.CODIGO_TIPO_ENTIDADE = 5)";

std::string SoDigitos(const std::string& t) {
  std::string r;
  for (char c : t)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

// The shared search over a statement whose values are bound by name.
rtl::Variant Pesquisa(const std::string& sql, std::initializer_list<std::pair<const char*, double>> valores,
                      int resultado) {
  data::TParams p;
  for (const auto& [nome, valor] : valores)
    p.CreateParam(data::ftFloat, nome, data::ptInput)->SetAsFloat(valor);
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  return F_PesquisaGlobal5->Open(sql, p, resultado, 1, 3, pgWordSearch, "");
}

}  // namespace

TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::
    TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(TF_Nota_Entrada_Detalhe_Novo& j)
    : TF_DetailGrid5(&j), janela_(j) {
  SetName("F_Nota_entrada_Detalhe_Documento_Referenciados_Novo");
  SetCaption("Detalhes Documentos Relacionados");
  SetPosition(poScreenCenter);
  SetClientWidth(640);
  SetClientHeight(260);
  data::TDataSource* ds = j.DS_DocumentosRelacionados;
  pc_Notas = new TPageControl(this);
  pc_Notas->SetName("pc_Notas");
  pc_Notas->SetParent(this);
  pc_Notas->SetAlign(alClient);
  auto aba = [&](const char* nome, const char* legenda) {
    auto* t = new TTabSheet(this);
    t->SetName(nome);
    t->SetPageControl(pc_Notas);
    t->SetCaption(legenda);
    return t;
  };
  ts_nota_entrada = aba("ts_nota_entrada", "Nota Entrada");
  ts_nota_saida = aba("ts_nota_saida", "Nota Saída");
  TabNFP = aba("TabNFP", "Recebimento de Gado");
  TabNP = aba("TabNP", "Nota Fiscal Produtor");
  TabCTe = aba("TabCTe", "CT-e");
  auto edit = [&](TWinControl* p, const char* nome, const char* campo, int x, int y, int w) {
    return controles::Ligado<TDBEdit>(this, p, nome, ds, campo, x, y, w);
  };
  auto texto = [&](TWinControl* p, const char* nome, const char* campo, int x, int y, int w) {
    return controles::Ligado<TDBText>(this, p, nome, ds, campo, x, y + 3, w, 16);
  };
  auto leitura = [](TDBEdit* e) {
    e->SetReadOnly(true);
    e->SetColor(clBtnFace);
    return e;
  };
  using controles::Rotulo;
  TWinControl* p = ts_nota_entrada;
  Rotulo(this, p, "lbl_fornecedor_ne", "Fornecedor/Cliente", 8, 14, 120);
  edt_fornecedor_cliente_ne = edit(p, "edt_fornecedor_cliente_ne", "CODIGO_FORNECEDOR", 130, 10, 130);
  b_fornecedor_cliente_ne = controles::Pesquisa(this, p, "b_fornecedor_cliente_ne", 262, 10);
  txt_fornecedor_cliente_ne = texto(p, "txt_fornecedor_cliente_ne", "CLIENTE_FORNECEDOR", 292, 10, 330);
  Rotulo(this, p, "lbl_numero_ne", "Nº Nota", 8, 44, 120);
  edt_numero_nota_ne = edit(p, "edt_numero_nota_ne", "NUMERO_DOCUMENTO", 130, 40, 100);
  b_numero_nota_ne = controles::Pesquisa(this, p, "b_numero_nota_ne", 232, 40);
  Rotulo(this, p, "lbl_especie_ne", "Espécie", 270, 44, 50);
  edt_especie_ne = leitura(edit(p, "edt_especie_ne", "ESPECIE", 322, 40, 60));
  Rotulo(this, p, "lbl_serie_ne", "Série", 392, 44, 40);
  edt_serie_ne = leitura(edit(p, "edt_serie_ne", "SERIE", 434, 40, 50));
  Rotulo(this, p, "lbl_chave_ne", "Chave de Acesso", 8, 74, 120);
  edt_chave_ne = leitura(edit(p, "edt_chave_ne", "CHAVE_ACESSO", 130, 70, 420));
  Rotulo(this, p, "lbl_data_entrada_ne", "Data Entrada", 8, 104, 120);
  txt_data_entrada_ne = texto(p, "txt_data_entrada_ne", "DATA_ENTRADA", 130, 100, 100);
  lbl_valor_rateio = Rotulo(this, p, "lbl_valor_rateio", "Valor Rateio", 8, 134, 120);
  edt_valor_rateio = edit(p, "edt_valor_rateio", "VALOR_RATEIO", 130, 130, 100);

  p = ts_nota_saida;
  Rotulo(this, p, "lbl_romaneio_ns", "Romaneio", 8, 14, 120);
  edt_romaneio_ns = edit(p, "edt_romaneio_ns", "SEQUENCIAL_ROMANEIO", 130, 10, 100);
  b_romaneio_ns = controles::Pesquisa(this, p, "b_romaneio_ns", 232, 10);
  Rotulo(this, p, "lbl_numero_ns", "Nº Nota", 8, 44, 120);
  edt_numero_nota_ns = edit(p, "edt_numero_nota_ns", "NUMERO_DOCUMENTO", 130, 40, 100);
  b_numero_nota_ns = controles::Pesquisa(this, p, "b_numero_nota_ns", 232, 40);
  txt_cliente_ns = texto(p, "txt_cliente_ns", "CLIENTE_FORNECEDOR", 262, 40, 360);
  Rotulo(this, p, "lbl_especie_ns", "Espécie", 8, 74, 120);
  edt_especie_ns = leitura(edit(p, "edt_especie_ns", "ESPECIE", 130, 70, 60));
  Rotulo(this, p, "lbl_serie_ns", "Série", 200, 74, 40);
  edt_serie_ns = leitura(edit(p, "edt_serie_ns", "SERIE", 242, 70, 50));

  p = TabNFP;
  Rotulo(this, p, "lbl_fornecedor_rg", "Fornecedor", 8, 14, 120);
  edtFornecedorRG = edit(p, "edtFornecedorRG", "CODIGO_FORNECEDOR", 130, 10, 90);
  B_FORN = controles::Pesquisa(this, p, "B_FORN", 222, 10);
  txtFornecedorRG = texto(p, "txtFornecedorRG", "DESCRICAO_FORNECEDOR", 252, 10, 370);
  Rotulo(this, p, "lbl_nota_rg", "Nota", 8, 44, 120);
  edtNotaRG = edit(p, "edtNotaRG", "ID_NOTA_FISCAL_PRODUTOR", 130, 40, 90);
  BT_NFP = controles::Pesquisa(this, p, "BT_NFP", 222, 40);
  txtNotaRG = texto(p, "txtNotaRG", "DESCRICAO_NOTA", 252, 40, 370);
  Rotulo(this, p, "lbl_serie_rg", "Série", 8, 74, 120);
  edtSerieRG = leitura(edit(p, "edtSerieRG", "SERIE", 130, 70, 50));
  Rotulo(this, p, "lbl_valor_rg", "Valor", 200, 74, 50);
  edtValorRG = leitura(edit(p, "edtValorRG", "VALOR_TOTAL", 252, 70, 110));
  Rotulo(this, p, "lbl_recebimento_rg", "Recebimento", 8, 104, 120);
  edtRecebimentoRG = edit(p, "edtRecebimentoRG", "ID_RECEBIMENTO_GADO", 130, 100, 90);
  b_recebimento = controles::Pesquisa(this, p, "b_recebimento", 222, 100);
  Rotulo(this, p, "lbl_frete_rg", "Valor Frete", 262, 104, 80);
  txtFreteRG = texto(p, "txtFreteRG", "VALOR_FRETE", 344, 100, 110);
  edtFornecedorRG->OnExit = [this](TObject* s) { edtFornecedorRGExit(s); };
  edtNotaRG->OnExit = [this](TObject* s) { edtNotaRGExit(s); };
  edtRecebimentoRG->OnExit = [this](TObject* s) { edtRecebimentoRGExit(s); };
  B_FORN->OnClick = [this](TObject* s) { B_FORNClick(s); };
  BT_NFP->OnClick = [this](TObject* s) { BT_NFPClick(s); };
  b_recebimento->OnClick = [this](TObject* s) { b_recebimentoClick(s); };

  p = TabNP;
  std::string modelos;
  for (const TModeloNP& m : kModelosNP)
    modelos += std::string(modelos.empty() ? "" : " UNION ALL ") + "SELECT " +
               std::to_string(m.chave) + " MODELO_DOCUMENTO_FISCAL, '" + m.texto +
               "' DESCRICAO FROM DUAL";
  Q_modeloDocumentoFiscal = Own<data::TQuery>(this, "Q_modeloDocumentoFiscal", "TQuery");
  Q_modeloDocumentoFiscal->SetDatabase(&Database1());
  Q_modeloDocumentoFiscal->SetSQLText(modelos + " ORDER BY 1");
  auto* dsModelos = Own<data::TDataSource>(this, "DS_modeloDocumentoFiscal", "TDataSource");
  dsModelos->SetDataSet(Q_modeloDocumentoFiscal);
  Rotulo(this, p, "lbl_modelo_np", "Modelo Documento Fiscal", 8, 14, 150);
  cmbModeloNP = controles::Ligado<TDBLookupComboBox>(this, p, "cmbModeloNP", ds,
                                                     "NP_MODELO_DOCUMENTO_FISCAL", 160, 10, 230);
  cmbModeloNP->KeyField = "MODELO_DOCUMENTO_FISCAL";
  cmbModeloNP->ListField = "DESCRICAO";
  cmbModeloNP->SetListSource(dsModelos);
  Rotulo(this, p, "lbl_especie_np", "Espécie", 400, 14, 50);
  cmbEspecieNP = controles::Ligado<TDBComboBox>(this, p, "cmbEspecieNP", ds, "ESPECIE", 452, 10, 70);
  for (const char* e : {"NF", "NFe", "NFP"}) cmbEspecieNP->Items()->Add(e);
  cmbEspecieNP->SetReadOnly(true);
  Rotulo(this, p, "lbl_chave_np", "Chave de Acesso", 8, 44, 150);
  edtChaveNP = edit(p, "edtChaveNP", "CHAVE_ACESSO", 160, 40, 420);
  Rotulo(this, p, "lbl_numero_np", " Número", 8, 74, 150);
  edtNumeroNP = edit(p, "edtNumeroNP", "NUMERO_DOCUMENTO", 160, 70, 100);
  edtNumeroNP->SetMaxLength(9);
  Rotulo(this, p, "lbl_serie_np", "Série / Sub-Série", 280, 74, 110);
  edtSerieNP = edit(p, "edtSerieNP", "SERIE", 392, 70, 50);
  edtSerieNP->SetCharCase(ecUpperCase);
  Rotulo(this, p, "lbl_pecuarista", "Pecuarista", 8, 104, 150);
  edtPecuarista = edit(p, "edtPecuarista", "CODIGO_ENTIDADE", 160, 100, 90);
  SpeedButton3 = controles::Pesquisa(this, p, "SpeedButton3", 252, 100);
  SpeedButton3->SetHint("Pesquisa Proprietários");
  txtPecuarista = texto(p, "txtPecuarista", "CLIENTE_FORNECEDOR", 282, 100, 340);
  Rotulo(this, p, "lbl_propriedade", "Propriedade Rural", 8, 134, 150);
  edtPropriedade = edit(p, "edtPropriedade", "NP_ID_PROPRIEDADE_RURAL", 160, 130, 90);
  SpeedButton12 = controles::Pesquisa(this, p, "SpeedButton12", 252, 130);
  SpeedButton12->SetHint("Pesquisa Propriedades Rurais");
  txtPropriedade = texto(p, "txtPropriedade", "DESC_PROPRIEDADE_RURAL", 282, 130, 340);
  Rotulo(this, p, "lbl_emissao_np", "Data Emissão", 8, 164, 150);
  edtEmissaoNP = controles::Ligado<TDBDateEdit>(this, p, "edtEmissaoNP", ds, "DATA_EMISSAO", 160,
                                                160, 110);

  p = TabCTe;
  Rotulo(this, p, "lbl_cte", "CT-e", 8, 14, 120);
  edtCTe = edit(p, "edtCTe", "ID_CTE", 130, 10, 100);
  spbBuscaCTe = controles::Pesquisa(this, p, "spbBuscaCTe", 232, 10);
  txtCTeEmitente = texto(p, "txtCTeEmitente", "CLIENTE_FORNECEDOR", 262, 10, 360);
  Rotulo(this, p, "lbl_especie_cte", "Espécie", 8, 44, 120);
  edtEspecieCTe = leitura(edit(p, "edtEspecieCTe", "ESPECIE", 130, 40, 60));
  Rotulo(this, p, "lbl_serie_cte", "Série", 200, 44, 40);
  edtSerieCTe = leitura(edit(p, "edtSerieCTe", "SERIE", 242, 40, 50));
  Rotulo(this, p, "lbl_chave_cte", "Chave de Acesso", 8, 74, 120);
  edtChaveCTe = leitura(edit(p, "edtChaveCTe", "CHAVE_ACESSO", 130, 70, 420));
  Rotulo(this, p, "lbl_emissao_cte", "Data Emissão", 8, 104, 120);
  txtEmissaoCTe = texto(p, "txtEmissaoCTe", "DATA_EMISSAO", 130, 100, 100);

  // An access key is kept as its 44 digits and read in its groups.
  for (TDBEdit* e : {edt_chave_ne, edtChaveNP, edtChaveCTe})
    e->SetEditMask("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_");
  cmbModeloNP->OnCloseUp = [this](TObject* s) { cmbModeloNPCloseUp(s); };
  cmbModeloNP->OnExit = [this](TObject* s) { cmbModeloNPCloseUp(s); };
  edtPecuarista->OnEnter = [this](TObject*) {
    vPecuaristaOld = Num(Linha().FieldByName("CODIGO_ENTIDADE")->Value());
  };
  edtPecuarista->OnExit = [this](TObject* s) { edtPecuaristaExit(s); };
  edtPropriedade->OnExit = [this](TObject* s) { edtPropriedadeExit(s); };
  edtCTe->OnEnter = [this](TObject*) { cte_anterior = edtCTe->Text(); };
  edtCTe->OnExit = [this](TObject* s) { edtCTeExit(s); };
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  SpeedButton12->OnClick = [this](TObject* s) { SpeedButton12Click(s); };
  spbBuscaCTe->OnClick = [this](TObject* s) { spbBuscaCTeClick(s); };

  pc_Notas->OnChange = [this](TObject* s) { pc_NotasChange(s); };
  edt_fornecedor_cliente_ne->OnEnter = [this](TObject*) {
    cgc_anterior = edt_fornecedor_cliente_ne->Text();
    result = rtl::Variant();
  };
  edt_fornecedor_cliente_ne->OnExit = [this](TObject* s) { edt_fornecedor_cliente_neExit(s); };
  edt_numero_nota_ne->OnEnter = [this](TObject*) {
    result = rtl::Variant();
    seq_anterior = edt_numero_nota_ne->Text();
  };
  edt_numero_nota_ne->OnExit = [this](TObject* s) { edt_numero_nota_neExit(s); };
  edt_romaneio_ns->OnEnter = [this](TObject*) { rom_anterior = edt_romaneio_ns->Text(); };
  edt_romaneio_ns->OnExit = [this](TObject* s) { edt_romaneio_nsExit(s); };
  edt_numero_nota_ns->OnEnter = [this](TObject*) { seq_anterior = edt_numero_nota_ns->Text(); };
  edt_numero_nota_ns->OnExit = [this](TObject* s) { edt_numero_nota_nsExit(s); };
  b_fornecedor_cliente_ne->OnClick = [this](TObject* s) { b_fornecedor_cliente_neClick(s); };
  b_numero_nota_ne->OnClick = [this](TObject* s) { b_numero_nota_neClick(s); };
  b_romaneio_ns->OnClick = [this](TObject* s) { b_romaneio_nsClick(s); };
  b_numero_nota_ns->OnClick = [this](TObject* s) { b_numero_nota_nsClick(s); };
  auto f3 = [](TDBEdit* campo, TSpeedButton* botao) {
    campo->OnKeyDown = [botao](TObject*, Word& key, TShiftState) {
      if (key == VK_F3 && botao->Enabled()) botao->Click();
    };
  };
  f3(edt_fornecedor_cliente_ne, b_fornecedor_cliente_ne);
  f3(edt_numero_nota_ne, b_numero_nota_ne);
  f3(edt_romaneio_ns, b_romaneio_ns);
  f3(edt_numero_nota_ns, b_numero_nota_ns);
  f3(edtFornecedorRG, B_FORN);
  f3(edtNotaRG, BT_NFP);
  f3(edtRecebimentoRG, b_recebimento);
  f3(edtPecuarista, SpeedButton3);
  f3(edtPropriedade, SpeedButton12);
  f3(edtCTe, spbBuscaCTe);
}

data::TDataSet& TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::Linha() const {
  return *janela_.q_DocumentosRelacionados;
}

std::string TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::TipoNota() const {
  return Txt(janela_.MainTable->FieldByName("TIPO_DOCUMENTOS_RELACIONADOS")->Value());
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  data::TDataSet& l = Linha();
  nota_entrada_relacionada = rtl::Variant();
  nota_saida_relacionada = rtl::Variant();
  result = rtl::Variant();
  for (TTabSheet* t : {ts_nota_entrada, ts_nota_saida, TabNFP, TabNP, TabCTe})
    t->SetTabVisible(false);
  const bool nova = l.State() == data::dsInsert;
  for (TControl* c : std::vector<TControl*>{edt_fornecedor_cliente_ne, b_fornecedor_cliente_ne,
                                                  edt_numero_nota_ne, b_numero_nota_ne,
                                                  edt_romaneio_ns, b_romaneio_ns,
                                                  edt_numero_nota_ns, b_numero_nota_ns,
                                                  edtFornecedorRG, B_FORN, edtNotaRG, BT_NFP,
                                                  edtRecebimentoRG, b_recebimento})
    c->SetEnabled(true);
  B_Grava->SetEnabled(true);
  B_Novo->SetEnabled(true);
  if (!nova) {
    const bool entrada = Num(l.FieldByName("NOTA_ENTRADA_RELACIONADA")->Value()) > 0;
    const bool saida = Num(l.FieldByName("NOTA_SAIDA_RELACIONADA")->Value()) > 0;
    const bool produtor = Num(l.FieldByName("ID_NOTA_FISCAL_PRODUTOR")->Value()) > 0;
    if (produtor && !entrada && !saida) {
      TabNFP->SetTabVisible(true);
      pc_Notas->SetActivePage(TabNFP);
    } else if (saida && !entrada) {
      // A stored outbound line is shown only: its load may have been expanded into rows.
      ts_nota_saida->SetTabVisible(true);
      pc_Notas->SetActivePage(ts_nota_saida);
      B_Grava->SetEnabled(false);
      B_Novo->SetEnabled(false);
      for (TControl* c : std::vector<TControl*>{edt_romaneio_ns, b_romaneio_ns,
                                                      edt_numero_nota_ns, b_numero_nota_ns})
        c->SetEnabled(false);
    } else if (entrada && !saida) {
      ts_nota_entrada->SetTabVisible(true);
      pc_Notas->SetActivePage(ts_nota_entrada);
      B_Novo->SetEnabled(false);
      nota_entrada_relacionada = l.FieldByName("NOTA_ENTRADA_RELACIONADA")->Value();
      for (TControl* c : std::vector<TControl*>{edt_fornecedor_cliente_ne, b_fornecedor_cliente_ne,
                                                      edt_numero_nota_ne, b_numero_nota_ne})
        c->SetEnabled(false);
    } else if (TipoNota() == "NP") {
      TabNP->SetTabVisible(true);
      pc_Notas->SetActivePage(TabNP);
    }
  } else {
    for (TTabSheet* t : {ts_nota_entrada, ts_nota_saida, TabNFP}) t->SetTabVisible(true);
    for (const char* c : {"ID_NOTA_FISCAL_PRODUTOR", "NUMERO_DOCUMENTO", "SEQUENCIAL_ROMANEIO",
                          "CODIGO_FORNECEDOR", "SERIE", "CHAVE_ACESSO", "ESPECIE"})
      l.FieldByName(c)->Clear();
  }
  const std::string tipo = TipoNota();
  if (tipo == "NE") {
    TabNFP->SetTabVisible(false);
    ts_nota_saida->SetTabVisible(false);
    ts_nota_entrada->SetTabVisible(true);
    pc_Notas->SetActivePage(ts_nota_entrada);
  } else if (tipo == "NS") {
    TabNFP->SetTabVisible(false);
    ts_nota_entrada->SetTabVisible(false);
    ts_nota_saida->SetTabVisible(true);
    pc_Notas->SetActivePage(ts_nota_saida);
  } else if (tipo == "CT" || tipo == "NP" || tipo == "RG") {
    for (TTabSheet* t : {ts_nota_entrada, ts_nota_saida, TabNFP}) t->SetTabVisible(false);
    TTabSheet* pagina = tipo == "CT" ? TabCTe : tipo == "NP" ? TabNP : TabNFP;
    pagina->SetTabVisible(true);
    pc_Notas->SetActivePage(pagina);
  }
  cte_anterior = Txt(l.FieldByName("ID_CTE")->Value());
  if (tipo == "NP") {
    Q_modeloDocumentoFiscal->Close();
    Q_modeloDocumentoFiscal->Open();
    vPecuaristaOld = CODIGO_PECUARISTA_NOTA;
    if (nova) {
      l.FieldByName("DATA_EMISSAO")->SetAsDateTime(rtl::TDateTime(std::floor(DataServidor().Value)));
      l.FieldByName("NP_MODELO_DOCUMENTO_FISCAL")->SetAsInteger(4);
      l.FieldByName("ESPECIE")->SetAsString("NFP");
      edtChaveNP->SetEnabled(false);
    } else {
      edtChaveNP->SetEnabled(Txt(l.FieldByName("ESPECIE")->Value()) == "NFe");
      if (!l.Editing()) l.Edit();
    }
    edtChaveNP->SetColor(edtChaveNP->Enabled() ? clWindow : clBtnFace);
  }
  const bool manual = Num(janela_.MainTable->FieldByName("RATEIO_MANUAL")->Value()) == 1;
  lbl_valor_rateio->SetVisible(manual);
  edt_valor_rateio->SetVisible(manual);
  if (pc_Notas->ActivePage() == ts_nota_entrada)
    Foca(edt_fornecedor_cliente_ne);
  else if (pc_Notas->ActivePage() == ts_nota_saida)
    Foca(edt_romaneio_ns);
  else if (pc_Notas->ActivePage() == TabNFP)
    Foca(edtFornecedorRG);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::pc_NotasChange(TObject*) {
  limparCampos();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::limparCampos() {
  data::TDataSet& l = Linha();
  if (!l.Editing()) return;
  for (const char* c : kCamposLimpos) l.FieldByName(c)->Clear();
  nota_entrada_relacionada = rtl::Variant();
  nota_saida_relacionada = rtl::Variant();
}

// ------------------------------------------------------------------------ inbound note

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_fornecedor_cliente_neClick(TObject*) {
  const rtl::Variant v = Pesquisa(
      "SELECT C.RAZAO_SOCIAL \"Razão Social\", C.CGC \"CNPJ\", C.CODIGO_CLIENTE \"Código\""
      "  FROM ZELTA_FIN.CLIENTE C WHERE EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_ENTRADA N"
      "  WHERE N.CODIGO_CLIENTE = C.CODIGO_CLIENTE)"
      " UNION SELECT F.RAZAO_SOCIAL, F.CGC, F.CODIGO_FORNECEDOR FROM ZELTA_MAT.FORNECEDOR F"
      "  WHERE EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_ENTRADA N"
      "  WHERE N.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR)",
      {}, 2);
  if (v.IsNull() || !Linha().Editing()) return;
  Linha().FieldByName("CODIGO_FORNECEDOR")->SetValue(v);
  edt_fornecedor_cliente_neExit(b_fornecedor_cliente_ne);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_fornecedor_cliente_neExit(TObject*) {
  data::TDataSet& l = Linha();
  if (!l.Editing()) return;
  const std::string cnpj = rtl::Trim(Txt(l.FieldByName("CODIGO_FORNECEDOR")->Value()));
  if (cnpj == cgc_anterior) return;
  cgc_anterior = cnpj;
  for (const char* c : {"CLIENTE_FORNECEDOR", "NUMERO_DOCUMENTO", "SERIE", "ESPECIE",
                        "CHAVE_ACESSO", "DATA_ENTRADA"})
    l.FieldByName(c)->Clear();
  if (cnpj.empty()) return;
  rtl::Variant nome = ValorConsulta(
      "SELECT RAZAO_SOCIAL FROM ZELTA_MAT.FORNECEDOR WHERE CGC = :C"
      " UNION ALL SELECT RAZAO_SOCIAL FROM ZELTA_FIN.CLIENTE WHERE CGC = :C",
      {{"C", rtl::Variant(cnpj)}});
  l.FieldByName("CLIENTE_FORNECEDOR")->SetValue(nome);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_numero_nota_neClick(TObject*) {
  const std::string cnpj = rtl::Trim(edt_fornecedor_cliente_ne->Text());
  std::string sql =
      "SELECT N.NOTA_ENTRADA \"Número Documento\", N.SERIE \"Série\", N.ESPECIE \"Espécie\","
      " NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL) \"Fornecedor/Cliente\","
      " N.SEQUENCIAL_NOTA_ENTRADA \"Sequencial\", N.DATA_ENTRADA \"Data\"";
  sql += kNotasEntradaReferenciaveis;
  std::string digitos;
  for (char ch : cnpj)
    if (ch >= '0' && ch <= '9') digitos += ch;
  if (!digitos.empty()) sql += " AND NVL(F.CGC, C.CGC) = :CNPJ";
  data::TParams p;
  p.CreateParam(data::ftFloat, "NOTA", data::ptInput)->SetAsFloat(janela_.SequencialNota());
  if (!digitos.empty()) p.CreateParam(data::ftString, "CNPJ", data::ptInput)->SetAsString(digitos);
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  result = F_PesquisaGlobal5->Open(sql, p, 5, 1, 3, pgWordSearch, "");
  if (result.IsNull() || !Linha().Editing()) {
    Linha().FieldByName("NUMERO_DOCUMENTO")->Clear();
    return;
  }
  seq_anterior.clear();
  edt_numero_nota_neExit(b_numero_nota_ne);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_numero_nota_neExit(TObject*) {
  data::TDataSet& l = Linha();
  if (!l.Editing()) return;
  const std::string numero = rtl::Trim(Txt(l.FieldByName("NUMERO_DOCUMENTO")->Value()));
  if (result.IsNull() && !numero.empty())
    result = ValorConsulta(std::string("SELECT MIN(N.SEQUENCIAL_NOTA_ENTRADA)") +
                               kNotasEntradaReferenciaveis +
                               " AND NVL(F.CGC, C.CGC) = :CNPJ AND N.NOTA_ENTRADA = :NUMERO",
                           {{"NOTA", rtl::Variant(janela_.SequencialNota())},
                            {"CNPJ", l.FieldByName("CODIGO_FORNECEDOR")->Value()},
                            {"NUMERO", rtl::Variant(Num(l.FieldByName("NUMERO_DOCUMENTO")->Value()))}});
  if (numero == seq_anterior && !result.IsNull() && !nota_entrada_relacionada.IsNull()) return;
  nota_entrada_relacionada = result;
  if (result.IsNull()) {
    for (const char* c : {"SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_ENTRADA"})
      l.FieldByName(c)->Clear();
    return;
  }
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NVL(F.CGC, C.CGC) CGC, NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL) NOME, N.NOTA_ENTRADA,"
      " N.SERIE, N.ESPECIE, N.CHAVE_ACESSO_NFE, N.DATA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA N"
      " LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR"
      " LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
      " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :K");
  q.ParamByName("K")->SetAsFloat(Num(result));
  q.Open();
  if (q.IsEmpty()) return;
  l.FieldByName("CODIGO_FORNECEDOR")->SetValue(q.FieldByName("CGC")->Value());
  cgc_anterior = Txt(q.FieldByName("CGC")->Value());
  l.FieldByName("CLIENTE_FORNECEDOR")->SetValue(q.FieldByName("NOME")->Value());
  l.FieldByName("NUMERO_DOCUMENTO")->SetValue(q.FieldByName("NOTA_ENTRADA")->Value());
  l.FieldByName("SERIE")->SetValue(q.FieldByName("SERIE")->Value());
  l.FieldByName("ESPECIE")->SetValue(q.FieldByName("ESPECIE")->Value());
  l.FieldByName("CHAVE_ACESSO")->SetValue(q.FieldByName("CHAVE_ACESSO_NFE")->Value());
  l.FieldByName("DATA_ENTRADA")->SetValue(q.FieldByName("DATA_ENTRADA")->Value());
  seq_anterior = Txt(q.FieldByName("NOTA_ENTRADA")->Value());
}

// ------------------------------------------------------------------------ outbound note

std::string TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::OrigemRomaneios() const {
  return " FROM ZELTA_VEN.ROMANEIO R"
         " WHERE R.SEQUENCIAL_TRANSPORTADORA IN (SELECT T.SEQUENCIAL_TRANSPORTADORA"
         "   FROM ZELTA_VEN.TRANSPORTADORA T"
         "   JOIN ZELTA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = T.ID_ENTIDADE"
         "  WHERE F.CODIGO_FORNECEDOR = :PARTE)"
         "    OR EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA S"
         "   JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = S.CODIGO_CLIENTE"
         "  WHERE S.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
         "    AND (C.CODIGO_CLIENTE = :PARTE OR C.ID_ENTIDADE IN (SELECT F.ID_ENTIDADE"
         "         FROM ZELTA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :PARTE)))";
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_romaneio_nsClick(TObject*) {
  std::string sql =
      "SELECT R.SEQUENCIAL_ROMANEIO \"Romaneio\", TRUNC(R.DATA) \"Data\","
      " R.PLACA_VEICULO || ' / ' || R.UF_PLACA \"Placa / U.F.\"" +
      OrigemRomaneios() + " ORDER BY R.DATA DESC";
  const rtl::Variant v = Pesquisa(sql, {{"PARTE", janela_.CodigoParte()}}, 1);
  if (!Linha().Editing()) return;
  if (v.IsNull()) {
    Linha().FieldByName("SEQUENCIAL_ROMANEIO")->Clear();
    return;
  }
  Linha().FieldByName("SEQUENCIAL_ROMANEIO")->SetValue(v);
  edt_romaneio_nsExit(b_romaneio_ns);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_romaneio_nsExit(TObject*) {
  data::TDataSet& l = Linha();
  if (!l.Editing()) return;
  const std::string romaneio = rtl::Trim(Txt(l.FieldByName("SEQUENCIAL_ROMANEIO")->Value()));
  if (!romaneio.empty()) {
    const rtl::Variant achou = ValorConsulta(
        "SELECT COUNT(*)" + OrigemRomaneios() + " AND R.SEQUENCIAL_ROMANEIO = :R",
        {{"PARTE", rtl::Variant(janela_.CodigoParte())}, {"R", rtl::Variant(Num(l.FieldByName("SEQUENCIAL_ROMANEIO")->Value()))}});
    if (Num(achou) == 0) {
      l.FieldByName("SEQUENCIAL_ROMANEIO")->Clear();
      Foca(edt_romaneio_ns);
      MessageDlg(
          "O Romaneio informado não foi transportado pela transportadora informada na nota \r"
          "ou não possue nenhum nota saída para o fornecedor informado na nota! Por Favor "
          "verifique!",
          mtError, {mbOK});
      rtl::Abort();
    }
  }
  if (romaneio != rom_anterior) {
    for (const char* c : {"NUMERO_DOCUMENTO", "CLIENTE_FORNECEDOR", "SERIE", "ESPECIE"})
      l.FieldByName(c)->Clear();
    nota_saida_relacionada = rtl::Variant();
    rom_anterior = romaneio;
  }
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_numero_nota_nsClick(TObject*) {
  data::TDataSet& l = Linha();
  const double romaneio = Num(l.FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  std::string sql =
      "SELECT S.NOTA_SAIDA \"Número Documento\", C.RAZAO_SOCIAL \"Cliente\","
      " S.SEQUENCIAL_ROMANEIO \"Romaneio\", S.SERIE \"Série\", S.ESPECIE \"Espécie\","
      " S.SEQUENCIAL_NOTA_SAIDA \"Sequencial\" FROM ZELTA_MAT.NOTA_SAIDA S"
      " LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = S.CODIGO_CLIENTE"
      " LEFT JOIN ZELTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = S.SEQUENCIAL_ROMANEIO"
      " WHERE NVL(S.SITUACAO, 'A') NOT IN ('R', 'C')"
      "   AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS D"
      "   WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA"
      "     AND D.NOTA_SAIDA_RELACIONADA = S.SEQUENCIAL_NOTA_SAIDA)";
  if (romaneio > 0) {
    sql += " AND (S.SEQUENCIAL_ROMANEIO = :ROM OR R.SEQUENCIAL_ROMANEIO_MESTRE = :ROM)";
    result = Pesquisa(sql, {{"NOTA", janela_.SequencialNota()}, {"ROM", romaneio}}, 6);
  } else {
    sql += " AND S.SEQUENCIAL_ROMANEIO IN (SELECT R.SEQUENCIAL_ROMANEIO" + OrigemRomaneios() + ")";
    result = Pesquisa(sql, {{"NOTA", janela_.SequencialNota()}, {"PARTE", janela_.CodigoParte()}}, 6);
  }
  if (!l.Editing()) return;
  if (result.IsNull()) {
    l.FieldByName("NUMERO_DOCUMENTO")->Clear();
    return;
  }
  doBotao_ = true;
  edt_numero_nota_nsExit(b_numero_nota_ns);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_numero_nota_nsExit(TObject*) {
  data::TDataSet& l = Linha();
  if (!l.Editing()) return;
  const bool botao = doBotao_;
  doBotao_ = false;
  const std::string numero = rtl::Trim(Txt(l.FieldByName("NUMERO_DOCUMENTO")->Value()));
  if (!botao && numero == seq_anterior) return;
  if (!botao && numero.empty()) {
    for (const char* c : {"SERIE", "ESPECIE", "CLIENTE_FORNECEDOR"}) l.FieldByName(c)->Clear();
    nota_saida_relacionada = rtl::Variant();
    return;
  }
  const double romaneio = Num(l.FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  data::TQuery q(&Database1());
  std::string sql =
      "SELECT S.SEQUENCIAL_NOTA_SAIDA, S.SEQUENCIAL_ROMANEIO, S.NOTA_SAIDA, S.SERIE, S.ESPECIE,"
      " C.RAZAO_SOCIAL FROM ZELTA_MAT.NOTA_SAIDA S"
      " LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = S.CODIGO_CLIENTE"
      " LEFT JOIN ZELTA_VEN.ROMANEIO RS ON RS.SEQUENCIAL_ROMANEIO = S.SEQUENCIAL_ROMANEIO"
      " WHERE ";
  sql += botao ? "S.SEQUENCIAL_NOTA_SAIDA = :V" : "S.NOTA_SAIDA = :V";
  if (romaneio > 0)
    sql += " AND (S.SEQUENCIAL_ROMANEIO = :ROM OR RS.SEQUENCIAL_ROMANEIO_MESTRE = :ROM)";
  else
    sql += " AND S.SEQUENCIAL_ROMANEIO IN (SELECT R.SEQUENCIAL_ROMANEIO" + OrigemRomaneios() + ")";
  sql += " ORDER BY S.SEQUENCIAL_NOTA_SAIDA";
  q.SetSQLText(sql);
  q.ParamByName("V")->SetAsFloat(botao ? Num(result) : Num(l.FieldByName("NUMERO_DOCUMENTO")->Value()));
  if (romaneio > 0)
    q.ParamByName("ROM")->SetAsFloat(romaneio);
  else
    q.ParamByName("PARTE")->SetAsFloat(janela_.CodigoParte());
  q.Open();
  if (q.IsEmpty()) {
    for (const char* c : {"SERIE", "ESPECIE", "CLIENTE_FORNECEDOR"}) l.FieldByName(c)->Clear();
    nota_saida_relacionada = rtl::Variant();
    return;
  }
  nota_saida_relacionada = q.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  l.FieldByName("SEQUENCIAL_ROMANEIO")->SetValue(q.FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  l.FieldByName("NUMERO_DOCUMENTO")->SetValue(q.FieldByName("NOTA_SAIDA")->Value());
  l.FieldByName("SERIE")->SetValue(q.FieldByName("SERIE")->Value());
  l.FieldByName("ESPECIE")->SetValue(q.FieldByName("ESPECIE")->Value());
  l.FieldByName("CLIENTE_FORNECEDOR")->SetValue(q.FieldByName("RAZAO_SOCIAL")->Value());
  seq_anterior = Txt(q.FieldByName("NOTA_SAIDA")->Value());
  rom_anterior = Txt(q.FieldByName("SEQUENCIAL_ROMANEIO")->Value());
}

// ------------------------------------------------------------------------------ buttons

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::B_NovoClick(TObject* Sender) {
  if (pc_Notas->ActivePage() == ts_nota_entrada)
    Foca(edt_fornecedor_cliente_ne);
  else if (pc_Notas->ActivePage() == ts_nota_saida)
    Foca(edt_romaneio_ns);
  else if (pc_Notas->ActivePage() == TabNFP)
    Foca(edtFornecedorRG);
  TF_DetailGrid5::B_NovoClick(Sender);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::B_GravaClick(TObject* Sender) {
  janela_.CarregandoRomaneio_ = false;
  TF_DetailGrid5::B_GravaClick(Sender);
  // A saved load leaves its own line behind, holding the load and no outbound note: that
  // line alone goes, not the rows an XML import recorded on the note.
  if (janela_.CarregandoRomaneio_ && TipoNota() == "NS") {
    janela_.CarregandoRomaneio_ = false;
    data::EmPasso(Database1(), [&] {
      data::TQuery d(&Database1());
      d.SetSQLText(
          "DELETE FROM ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE ID_NOTA_ENTRADA_DOCUMENTOS = :K"
          " AND NVL(NOTA_SAIDA_RELACIONADA, 0) = 0");
      d.ParamByName("K")->SetAsFloat(janela_.linhaRomaneio_);
      d.ExecSQL();
    });
  }
}

// ------------------------------------------------------------------------ producer note

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::cmbModeloNPCloseUp(TObject*) {
  data::TDataSet& l = Linha();
  if (!l.Editing()) return;
  const int modelo = static_cast<int>(Num(l.FieldByName("NP_MODELO_DOCUMENTO_FISCAL")->Value()));
  for (const TModeloNP& m : kModelosNP) {
    if (m.chave != modelo) continue;
    l.FieldByName("ESPECIE")->SetAsString(m.especie);
    if (!m.chave_acesso) l.FieldByName("CHAVE_ACESSO")->Clear();
    edtChaveNP->SetEnabled(m.chave_acesso);
    edtChaveNP->SetColor(m.chave_acesso ? clWindow : clBtnFace);
    if (m.chave_acesso) Foca(edtChaveNP);
  }
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::SpeedButton3Click(TObject*) {
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  const rtl::Variant v = F_PesquisaGlobal5->Open(
      std::string("SELECT E.CODIGO_ENTIDADE \"Entidade\", E.NOME \"Nome\", E.CPF_CNPJ"
                  " \"CPF/CNPJ\"") +
          kPecuaristas,
      1, 2, 3, pgWordSearch, "");
  if (v.IsNull() || !Linha().Editing()) return;
  Linha().FieldByName("CODIGO_ENTIDADE")->SetValue(v);
  edtPecuaristaExit(SpeedButton3);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtPecuaristaExit(TObject*) {
  data::TDataSet& l = Linha();
  if (!l.Editing()) return;
  const double codigo = Num(l.FieldByName("CODIGO_ENTIDADE")->Value());
  if (codigo == 0) {
    l.FieldByName("CLIENTE_FORNECEDOR")->Clear();
    return;
  }
  data::TQuery e(&Database1());
  e.SetSQLText(std::string("SELECT E.ID_ENTIDADE, E.NOME") + kPecuaristas +
               " AND E.CODIGO_ENTIDADE = :C");
  e.ParamByName("C")->SetAsFloat(codigo);
  e.Open();
  if (e.IsEmpty()) {
    l.FieldByName("CLIENTE_FORNECEDOR")->Clear();
    MessageDlg("O Código selecionado não é um pecuarista válido! ", mtInformation, {mbOK});
    Foca(edtPecuarista);
    rtl::Abort();
  }
  l.FieldByName("CLIENTE_FORNECEDOR")->SetValue(e.FieldByName("NOME")->Value());
  l.FieldByName("NP_ID_ENTIDADE")->SetValue(e.FieldByName("ID_ENTIDADE")->Value());
  if (l.State() != data::dsInsert || codigo == vPecuaristaOld) return;
  vPecuaristaOld = codigo;
  data::TQuery p(&Database1());
  p.SetSQLText(
      "SELECT ID_PROPRIEDADE_RURAL, DESCRICAO FROM ZELTA_PEC.PROPRIEDADE_RURAL"
      " WHERE ID_ENTIDADE = :E ORDER BY ID_PROPRIEDADE_RURAL");
  p.ParamByName("E")->SetValue(e.FieldByName("ID_ENTIDADE")->Value());
  p.Open();
  if (p.IsEmpty()) {
    for (const char* c : {"CLIENTE_FORNECEDOR", "DESC_PROPRIEDADE_RURAL", "NP_ID_PROPRIEDADE_RURAL"})
      l.FieldByName(c)->Clear();
    MessageDlg("Não existe Propriedade Rural cadastrada para o Pecuarista! ", mtInformation, {mbOK});
    Foca(edtPecuarista);
    rtl::Abort();
  }
  l.FieldByName("NP_ID_PROPRIEDADE_RURAL")->SetValue(p.FieldByName("ID_PROPRIEDADE_RURAL")->Value());
  l.FieldByName("DESC_PROPRIEDADE_RURAL")->SetValue(p.FieldByName("DESCRICAO")->Value());
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::SpeedButton12Click(TObject*) {
  data::TParams p;
  p.CreateParam(data::ftFloat, "E", data::ptInput)
      ->SetAsFloat(Num(Linha().FieldByName("NP_ID_ENTIDADE")->Value()));
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  const rtl::Variant v = F_PesquisaGlobal5->Open(
      "SELECT P.ID_PROPRIEDADE_RURAL \"Código\", P.DESCRICAO \"Propriedade Rural\","
      " P.INSCRICAO_PRODUTOR \"Inscrição Produtor\", P.CEP \"Cep\", P.CNPJ \"CNPJ\","
      " P.ENDERECO || ' ' || P.NUMERO \"Endereço\", PC.FONE \"Telefone\""
      "  FROM ZELTA_PEC.PROPRIEDADE_RURAL P"
      "  LEFT JOIN ZELTA_COOP.PROPRIEDADE_RURAL PC"
      "    ON PC.ID_PROPRIEDADE_RURAL = P.ID_PROPRIEDADE_RURAL"
      " WHERE P.ID_ENTIDADE = :E",
      p, 1, 2, 3, pgWordSearch, "");
  if (v.IsNull() || !Linha().Editing()) return;
  Linha().FieldByName("NP_ID_PROPRIEDADE_RURAL")->SetValue(v);
  edtPropriedadeExit(SpeedButton12);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtPropriedadeExit(TObject*) {
  data::TDataSet& l = Linha();
  if (!l.Editing() || l.FieldByName("NP_ID_PROPRIEDADE_RURAL")->IsNull()) return;
  l.FieldByName("DESC_PROPRIEDADE_RURAL")
      ->SetValue(ValorConsulta(
          "SELECT DESCRICAO FROM ZELTA_PEC.PROPRIEDADE_RURAL"
          " WHERE ID_PROPRIEDADE_RURAL = :P AND ID_ENTIDADE = :E",
          {{"P", rtl::Variant(Num(l.FieldByName("NP_ID_PROPRIEDADE_RURAL")->Value()))},
           {"E", rtl::Variant(Num(l.FieldByName("NP_ID_ENTIDADE")->Value()))}}));
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::ValidaNotaProdutor() {
  data::TDataSet& l = Linha();
  auto recusa = [](const std::string& texto, TMsgDlgType tipo = mtInformation) {
    MessageDlg(texto, tipo, {mbOK});
    rtl::Abort();
  };
  auto vazio = [&](const char* c) { return rtl::Trim(Txt(l.FieldByName(c)->Value())).empty(); };
  const rtl::Variant propriedade(Num(l.FieldByName("NP_ID_PROPRIEDADE_RURAL")->Value()));
  const rtl::Variant entidade = ValorConsulta(
      std::string("SELECT E.ID_ENTIDADE") + kPecuaristas +
          " AND E.CODIGO_ENTIDADE = :C AND EXISTS (SELECT 1 FROM ZELTA_PEC.PROPRIEDADE_RURAL P"
          " WHERE P.ID_PROPRIEDADE_RURAL = :P AND P.ID_ENTIDADE = E.ID_ENTIDADE)",
      {{"C", rtl::Variant(Num(l.FieldByName("CODIGO_ENTIDADE")->Value()))}, {"P", propriedade}});
  if (entidade.IsNull()) {
    l.FieldByName("NP_ID_PROPRIEDADE_RURAL")->Clear();
    recusa("Propriedade Rural inválida para o Pecuarista informado ! ");
  }
  if (vazio("NP_MODELO_DOCUMENTO_FISCAL")) recusa("O modelo do documento fiscal deve ser informado ! ");
  if (vazio("ESPECIE")) recusa("A Espécie deve ser informada ! ");
  if (vazio("NUMERO_DOCUMENTO")) recusa("O número do documento fiscal deve ser informado ! ");
  if (vazio("SERIE")) recusa("A Série deve ser informada ! ");
  if (l.FieldByName("DATA_EMISSAO")->IsNull()) recusa("A Data de Emissão deve ser informada ! ");
  if (Txt(l.FieldByName("ESPECIE")->Value()) != "NFe") return;
  const std::string chave = SoDigitos(Txt(l.FieldByName("CHAVE_ACESSO")->Value()));
  if (chave.empty()) recusa("A chave de acesso deve ser informada quando espécie for NFe! ");
  // The property's state by its postal code's city, else by its own state.
  data::TQuery p(&Database1());
  p.SetSQLText(
      "SELECT NVL(EC.CODIGO_ORGAO_SEFAZ, EP.CODIGO_ORGAO_SEFAZ) ORGAO, P.CNPJ,"
      "       (SELECT CASE WHEN NVL(PE.POSSUI_CNPJ, 0) = 0 THEN PE.CPF_CNPJ ELSE PE.CNPJ END"
      "          FROM ZELTA_PEC.PECUARISTA PE WHERE PE.ID_ENTIDADE = P.ID_ENTIDADE"
      "           AND ROWNUM = 1) PECUARISTA,"
      "       (SELECT E.CPF_CNPJ FROM ZELTA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = P.ID_ENTIDADE)"
      "       ENTIDADE"
      "  FROM ZELTA_PEC.PROPRIEDADE_RURAL P"
      "  LEFT JOIN ZELTA_FIN.CEP CP ON CP.CEP = P.CEP"
      "  LEFT JOIN ZELTA_FIN.CIDADE CI ON CI.ID_CIDADE = CP.CODIGO_CIDADE"
      "  LEFT JOIN ZELTA_MAT.ESTADO EC ON EC.UF = CI.UF"
      "  LEFT JOIN ZELTA_MAT.ESTADO EP ON EP.UF = P.UF"
      " WHERE P.ID_PROPRIEDADE_RURAL = :P");
  p.ParamByName("P")->SetValue(propriedade);
  p.Open();
  std::string documento;
  for (const char* c : {"CNPJ", "PECUARISTA", "ENTIDADE"}) {
    documento = SoDigitos(Txt(p.FieldByName(c)->Value()));
    if (!documento.empty()) break;
  }
  // A rancher's CPF sits in the key zero-filled to fourteen digits.
  std::string esperado = documento;
  if (esperado.size() < 14) esperado.insert(0, 14 - esperado.size(), '0');
  const std::string naChave = chave.substr(std::min<size_t>(6, chave.size()), 14);
  if (naChave != esperado)
    recusa("O CNPJ " + naChave +
               " informado na chave de acesso diverge do CNPJ cadastrado na Propriedade rural ou "
               "Entidade " +
               documento + " !",
           mtError);
  const std::string mensagem = ValidaChaveAcesso(
      chave, static_cast<int>(Num(p.FieldByName("ORGAO")->Value())), documento,
      l.FieldByName("DATA_EMISSAO")->AsDateTime(), 55,
      rtl::StrToIntDef(rtl::Trim(Txt(l.FieldByName("SERIE")->Value())), 0),
      static_cast<std::int64_t>(Num(l.FieldByName("NUMERO_DOCUMENTO")->Value())), "");
  if (!mensagem.empty()) recusa(mensagem, mtError);
}

// ------------------------------------------------------------------------------ CT-e

double TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::EntidadeCTe() const {
  data::TDataSet& n = *janela_.MainTable;
  const double fornecedor = Num(n.FieldByName("CODIGO_FORNECEDOR")->Value());
  if (fornecedor > 0)
    return Num(BuscaValor("ZELTA_MAT.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR",
                          rtl::Variant(fornecedor)));
  const double cliente = Num(n.FieldByName("CODIGO_CLIENTE")->Value());
  if (cliente > 0)
    return Num(
        BuscaValor("ZELTA_FIN.CLIENTE", "ID_ENTIDADE", "CODIGO_CLIENTE", rtl::Variant(cliente)));
  return 0;
}

std::string TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::OrigemCTe() {
  return " FROM ZELTA_FIS.CTE C JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = :ENTIDADE"
         " WHERE :ENTIDADE IN (C.ID_ENTIDADE_EMITENTE, C.REMETENTE_ID_ENTIDADE,"
         "                     C.DESTINATARIO_ID_ENTIDADE, C.TOMADOR_ID_ENTIDADE,"
         "                     C.EXPEDIDOR_ID_ENTIDADE)"
         "   AND C.SITUACAO = 'A'"
         "   AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS D"
         "                    WHERE D.ID_CTE = C.ID_CTE AND D.SEQUENCIAL_NOTA_ENTRADA <> :NOTA)";
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::spbBuscaCTeClick(TObject*) {
  const rtl::Variant v = Pesquisa(
      "SELECT C.ID_CTE \"CTE\", C.NUMERO_DOCUMENTO \"Número Documento\", C.SERIE \"Série\","
      " C.ESPECIE \"Espécie\", E.NOME \"Fornecedor/Cliente\", C.DATA_EMISSAO \"Data Emissão\","
      " C.CHAVE_ACESSO \"Chave Acesso\"" +
          OrigemCTe() + " ORDER BY C.DATA_EMISSAO DESC",
      {{"ENTIDADE", EntidadeCTe()}, {"NOTA", janela_.SequencialNota()}}, 1);
  if (!Linha().Editing()) return;
  if (v.IsNull()) {
    Linha().FieldByName("ID_CTE")->Clear();
    return;
  }
  Linha().FieldByName("ID_CTE")->SetValue(v);
  edtCTeExit(spbBuscaCTe);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtCTeExit(TObject*) {
  data::TDataSet& l = Linha();
  if (!l.Editing()) return;
  const std::string cte = rtl::Trim(Txt(l.FieldByName("ID_CTE")->Value()));
  if (cte == cte_anterior) return;
  cte_anterior = cte;
  constexpr const char* kColunas[] = {"NUMERO_DOCUMENTO", "SERIE", "ESPECIE", "CHAVE_ACESSO",
                                      "DATA_EMISSAO"};
  if (cte.empty()) {
    for (const char* c : {"SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_EMISSAO", "TIPO"})
      l.FieldByName(c)->Clear();
    return;
  }
  data::TQuery q(&Database1());
  q.SetSQLText("SELECT E.NOME, C.NUMERO_DOCUMENTO, C.SERIE, C.ESPECIE, C.CHAVE_ACESSO,"
               " C.DATA_EMISSAO" +
               OrigemCTe() + " AND C.ID_CTE = :CTE");
  q.ParamByName("ENTIDADE")->SetAsFloat(EntidadeCTe());
  q.ParamByName("NOTA")->SetAsFloat(janela_.SequencialNota());
  q.ParamByName("CTE")->SetAsFloat(Num(l.FieldByName("ID_CTE")->Value()));
  q.Open();
  if (q.IsEmpty()) {
    // Nothing of a CT-e it does not offer, nor of the one typed before: the save then refuses.
    for (const char* c : kColunas) l.FieldByName(c)->Clear();
    for (const char* c : {"CLIENTE_FORNECEDOR", "TIPO"}) l.FieldByName(c)->Clear();
    return;
  }
  l.FieldByName("CLIENTE_FORNECEDOR")->SetValue(q.FieldByName("NOME")->Value());
  for (const char* c : kColunas) l.FieldByName(c)->SetValue(q.FieldByName(c)->Value());
  l.FieldByName("TIPO")->SetAsString("C");
}

// ------------------------------------------------------------------------ cattle receipt

namespace {

// The producer notes of the cattle purchases whose freight the company pays, with a receipt.
constexpr const char* kNotasProdutorFrete =
    " FROM ZELTA_PEC.NOTA_FISCAL_PRODUTOR NP"
    " JOIN ZELTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_NOTA_FISCAL_PRODUTOR = NP.ID_NOTA_FISCAL_PRODUTOR"
    " WHERE O.TIPO_FRETE = 'C' AND EXISTS (SELECT 1 FROM ZELTA_PEC.RECEBIMENTO_GADO R"
    "                                       WHERE R.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO)";

}  // namespace

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::B_FORNClick(TObject*) {
  const rtl::Variant v = Pesquisa(
      "SELECT 0 \"Código\", '<Todos>' \"Razão Social\", '<Todos>' \"Fantasia\" FROM DUAL"
      " UNION ALL SELECT CODIGO_FORNECEDOR, RAZAO_SOCIAL, FANTASIA FROM ZELTA_MAT.FORNECEDOR"
      " ORDER BY 1",
      {}, 1);
  if (!Linha().Editing()) return;
  if (v.IsNull()) {
    Linha().FieldByName("CODIGO_FORNECEDOR")->Clear();
    return;
  }
  Linha().FieldByName("CODIGO_FORNECEDOR")->SetValue(v);
  edtFornecedorRGExit(B_FORN);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtFornecedorRGExit(TObject*) {
  data::TDataSet& l = Linha();
  if (!l.Editing()) return;
  const std::string codigo = rtl::Trim(Txt(l.FieldByName("CODIGO_FORNECEDOR")->Value()));
  if (codigo.empty() || Num(l.FieldByName("CODIGO_FORNECEDOR")->Value()) == 0) {
    l.FieldByName("CODIGO_FORNECEDOR")->SetAsString("0");
    l.FieldByName("DESCRICAO_FORNECEDOR")->SetAsString("<Todos>");
    return;
  }
  l.FieldByName("DESCRICAO_FORNECEDOR")
      ->SetValue(BuscaValor("ZELTA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR",
                            rtl::Variant(Num(l.FieldByName("CODIGO_FORNECEDOR")->Value()))));
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::BT_NFPClick(TObject*) {
  data::TDataSet& l = Linha();
  const rtl::Variant v = Pesquisa(
      std::string("SELECT NP.ID_NOTA_FISCAL_PRODUTOR \"Código\", NP.NUMERO_NOTA_FISCAL_PRODUTOR"
                  " \"Número\", NP.DATA_EMISSAO \"Data\", NP.ESPECIE \"Espécie\"") +
          kNotasProdutorFrete +
          " AND (:FORNECEDOR <= 0 OR O.ID_PECUARISTA IN (SELECT PE.ID_PECUARISTA"
          "      FROM ZELTA_PEC.PECUARISTA PE JOIN ZELTA_MAT.FORNECEDOR F"
          "        ON F.ID_ENTIDADE = PE.ID_ENTIDADE WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR))"
          " AND (:RECEBIMENTO <= 0 OR EXISTS (SELECT 1 FROM ZELTA_PEC.RECEBIMENTO_GADO R"
          "      WHERE R.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO"
          "        AND R.ID_RECEBIMENTO_GADO = :RECEBIMENTO))"
          " AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS D"
          "      WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA"
          "        AND D.ID_NOTA_FISCAL_PRODUTOR = NP.ID_NOTA_FISCAL_PRODUTOR)"
          " ORDER BY NP.DATA_EMISSAO DESC",
      {{"FORNECEDOR", Num(l.FieldByName("CODIGO_FORNECEDOR")->Value())},
       {"RECEBIMENTO", Num(l.FieldByName("ID_RECEBIMENTO_GADO")->Value())},
       {"NOTA", janela_.SequencialNota()}},
      1);
  if (!l.Editing()) return;
  if (v.IsNull()) {
    l.FieldByName("ID_NOTA_FISCAL_PRODUTOR")->Clear();
    return;
  }
  l.FieldByName("ID_NOTA_FISCAL_PRODUTOR")->SetValue(v);
  edtNotaRGExit(BT_NFP);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtNotaRGExit(TObject*) {
  data::TDataSet& l = Linha();
  if (!l.Editing() || l.FieldByName("ID_NOTA_FISCAL_PRODUTOR")->IsNull()) return;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NP.ID_NOTA_FISCAL_PRODUTOR, NP.NUMERO_NOTA_FISCAL_PRODUTOR, NP.DATA_EMISSAO,"
      " NP.SERIE, NP.VALOR_TOTAL, R.ID_RECEBIMENTO_GADO, R.VALOR_FRETE"
      "  FROM ZELTA_PEC.NOTA_FISCAL_PRODUTOR NP"
      "  LEFT JOIN ZELTA_PEC.ORDEM_COMPRA_GADO O"
      "    ON O.ID_NOTA_FISCAL_PRODUTOR = NP.ID_NOTA_FISCAL_PRODUTOR"
      "  LEFT JOIN ZELTA_PEC.RECEBIMENTO_GADO R ON R.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO"
      " WHERE NP.ID_NOTA_FISCAL_PRODUTOR = :K ORDER BY R.ID_RECEBIMENTO_GADO");
  q.ParamByName("K")->SetAsFloat(Num(l.FieldByName("ID_NOTA_FISCAL_PRODUTOR")->Value()));
  q.Open();
  if (q.IsEmpty()) return;
  l.FieldByName("DESCRICAO_NOTA")
      ->SetAsString(Txt(q.FieldByName("NUMERO_NOTA_FISCAL_PRODUTOR")->Value()) + " - " +
                    (q.FieldByName("DATA_EMISSAO")->IsNull()
                         ? std::string()
                         : rtl::FormatDateTime("dd/mm/yyyy",
                                               q.FieldByName("DATA_EMISSAO")->AsDateTime())));
  l.FieldByName("SERIE")->SetValue(q.FieldByName("SERIE")->Value());
  l.FieldByName("VALOR_TOTAL")->SetAsFloat(Num(q.FieldByName("VALOR_TOTAL")->Value()));
  l.FieldByName("VALOR_FRETE")->SetAsFloat(Num(q.FieldByName("VALOR_FRETE")->Value()));
  if (l.FieldByName("ID_RECEBIMENTO_GADO")->IsNull())
    l.FieldByName("ID_RECEBIMENTO_GADO")->SetValue(q.FieldByName("ID_RECEBIMENTO_GADO")->Value());
  b_recebimento->SetEnabled(false);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_recebimentoClick(TObject*) {
  data::TDataSet& l = Linha();
  const double nota = Num(l.FieldByName("ID_NOTA_FISCAL_PRODUTOR")->Value());
  const rtl::Variant v = Pesquisa(
      "SELECT R.ID_RECEBIMENTO_GADO \"Código\", R.DATA_EMISSAO \"Data Emissão\","
      " R.VALOR_FRETE \"Valor\" FROM ZELTA_PEC.RECEBIMENTO_GADO R"
      " JOIN ZELTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = R.ID_ORDEM_COMPRA_GADO"
      " WHERE O.TIPO_FRETE = 'C' AND O.ID_NOTA_FISCAL_PRODUTOR IS NOT NULL"
      "   AND (:NOTA <= 0 OR O.ID_NOTA_FISCAL_PRODUTOR = :NOTA)"
      " ORDER BY R.ID_RECEBIMENTO_GADO DESC",
      {{"NOTA", nota}}, 1);
  if (!l.Editing()) return;
  if (v.IsNull()) {
    l.FieldByName("ID_RECEBIMENTO_GADO")->Clear();
    return;
  }
  l.FieldByName("ID_RECEBIMENTO_GADO")->SetValue(v);
  edtRecebimentoRGExit(b_recebimento);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtRecebimentoRGExit(TObject*) {
  data::TDataSet& l = Linha();
  if (!l.Editing() || l.FieldByName("ID_RECEBIMENTO_GADO")->IsNull()) return;
  l.FieldByName("VALOR_FRETE")
      ->SetAsFloat(Num(BuscaValor("ZELTA_PEC.RECEBIMENTO_GADO", "VALOR_FRETE",
                                  "ID_RECEBIMENTO_GADO",
                                  rtl::Variant(Num(l.FieldByName("ID_RECEBIMENTO_GADO")->Value())))));
}
