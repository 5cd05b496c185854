#include "freight/U_Fretes_CTRC_Detalhe.h"

#include <algorithm>
#include <memory>
#include <string>

#include "frame/routines/Consulta.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "frame/routines/U_ZELTA.h"
#include "freight/FretesCTRC.h"
#include "freight/U_Frete_CTRC_Nota.h"
#include "freight/U_Fretes_CTRC.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

double Numero(const rtl::Variant& v) {
  return NumeroDe(v);
}
rtl::Variant Opcional(const std::string& s) {
  return s.empty() ? rtl::Variant() : rtl::Variant(s);
}
bool Editando(const data::TDataSet* d) {
  return d->State() == data::dsInsert || d->State() == data::dsEdit;
}
std::size_t Caracteres(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
// A query of the shared session, opened with its values bound.
std::unique_ptr<data::TQuery> Abre(const std::string& sql,
                                   std::initializer_list<std::pair<const char*, rtl::Variant>> v) {
  auto q = std::make_unique<data::TQuery>(&Database1());
  q->SetSQLText(sql);
  for (const auto& [n, x] : v) q->ParamByName(n)->SetValue(x);
  q->Open();
  return q;
}
// An empty value counts as not 0 (the exit handlers of an existing bill run for it).
bool NaoZero(const rtl::Variant& v) {
  return v.IsNull() || TextoDe(v).empty() || Numero(v) != 0;
}

constexpr const char* kNotas =
    "SELECT N.ID_FRETE_CTRC_NOTA, N.ID_FRETE_CTRC, N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_FISCAL_PROPRIA,\n"
    "       N.SERIE, N.NUMERO_DOCUMENTO, N.DATA_EMISSAO, N.BASE_CALCULO_ICMS, N.VALOR_ICMS,\n"
    "       N.BASE_CALCULO_ICMS_ST, N.VALOR_ICMS_ST, N.VALOR_PRODUTOS, N.VALOR_TOTAL_NF,\n"
    "       N.CODIGO_NATUREZA_OPERACAO, N.MODELO_NF, N.CHAVE_ACESSO_NFE,\n"
    "       DECODE(N.NOTA_FISCAL_PROPRIA, 1, 'PRÓPRIA', 0, 'TERCEIROS') NF_PROPRIA_DESCRICAO,\n"
    "       DECODE(N.MODELO_NF, '55', 'NFe', 'NF Modelo 1A') MODELO_DESCRICAO,\n"
    "       NF.CHAVE_ACESSO\n"
    "  FROM ZELTA_PEC.FRETE_CTRC_NOTA N\n"
    "  LEFT JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA = N.SEQUENCIAL_NOTA_SAIDA\n"
    " WHERE N.ID_FRETE_CTRC = :ID_FRETE_CTRC\n"
    " ORDER BY N.ID_FRETE_CTRC_NOTA";

constexpr const char* kColunasNota[] = {
    "ID_FRETE_CTRC_NOTA", "ID_FRETE_CTRC",        "SEQUENCIAL_NOTA_SAIDA", "NOTA_FISCAL_PROPRIA",
    "SERIE",              "NUMERO_DOCUMENTO",     "DATA_EMISSAO",          "BASE_CALCULO_ICMS",
    "VALOR_ICMS",         "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST",         "VALOR_PRODUTOS",
    "VALOR_TOTAL_NF",     "CODIGO_NATUREZA_OPERACAO", "MODELO_NF",         "CHAVE_ACESSO_NFE"};

std::string SqlInsereNota() {
  std::string c, v;
  for (const char* n : kColunasNota) {
    c += std::string(c.empty() ? "" : ", ") + n;
    v += std::string(v.empty() ? ":" : ", :") + n;
  }
  return "INSERT INTO ZELTA_PEC.FRETE_CTRC_NOTA (" + c + ") VALUES (" + v + ")";
}
std::string SqlAlteraNota() {
  std::string s;
  for (const char* n : kColunasNota) s += std::string(s.empty() ? "" : ", ") + n + " = :" + n;
  return "UPDATE ZELTA_PEC.FRETE_CTRC_NOTA SET " + s +
         " WHERE ID_FRETE_CTRC_NOTA = :OLD_ID_FRETE_CTRC_NOTA";
}

}  // namespace

TF_Fretes_CTRC_Detalhe::TF_Fretes_CTRC_Detalhe(TF_Fretes_CTRC_Lista* lista)
    : TF_DetailGrid2(lista), Lista(lista) {
  SetName("F_Fretes_CTRC_Detalhe");
  SetCaption("Detalhes Fretes");
  SetPosition(poScreenCenter);
  SetClientWidth(900);
  SetClientHeight(600);
  data::TDataSource* ds = lista->DS_Fretes;

  PageControl1 = new TPageControl(this);
  PageControl1->SetName("PageControl1");
  PageControl1->SetParent(this);
  PageControl1->SetAlign(alClient);
  auto pagina = [this](const char* nome, const char* titulo) {
    auto* t = new TTabSheet(this);
    t->SetName(nome);
    t->SetPageControl(PageControl1);
    t->SetCaption(titulo);
    return t;
  };
  tsCTRC = pagina("tsCTRC", "&CTRC");
  tsDadosAdicionais = pagina("tsDadosAdicionais", "Dados Adicionais");
  tsNotaFiscal = pagina("tsNotaFiscal", "&Nota Fiscal Transportada");

  auto grupo = [this](TWinControl* pai, const char* nome, const char* titulo, int x, int y, int w,
                      int h) {
    auto* g = new TGroupBox(this);
    g->SetName(nome);
    g->SetParent(pai);
    g->SetCaption(titulo);
    g->SetBounds(x, y, w, h);
    return g;
  };
  // A labelled edit of a column, the caption above it.
  auto campo = [this, ds](TWinControl* pai, const std::string& coluna, const std::string& titulo,
                          int x, int y, int w) {
    // A caption longer than its field runs on to the right (the next field's caption is further).
    controles::Rotulo(this, pai, titulo, x, y, std::max(w, static_cast<int>(titulo.size()) * 7));
    return controles::Ligado<TDBEdit>(this, pai, "ed" + coluna, ds, coluna, x, y + 16, w);
  };
  auto rotulo = [this](TWinControl* pai, const char* nome, int x, int y, int w) {
    TLabel* l = controles::Rotulo(this, pai, nome, "", x, y, w);
    return l;
  };

  // ---- "&CTRC": header
  campo(tsCTRC, "ID_FRETE_CTRC", "Chave", 8, 4, 70)->SetReadOnly(true);
  campo(tsCTRC, "NUMERO_CTRC", "N.° do CTRC", 84, 4, 80)->SetCharCase(ecUpperCase);
  campo(tsCTRC, "SERIE", "Série", 170, 4, 40);
  campo(tsCTRC, "DATA_EMISSAO", "Data de Emissão", 216, 4, 100)->OnExit = [this](TObject*) {
    DataEmissaoExit();
  };
  campo(tsCTRC, "DATA_RETORNO", "Data de Retorno", 322, 4, 100);
  campo(tsCTRC, "DATA_PREVISAO_ENTREGA", "Data Previsão Entrega", 428, 4, 130);
  auto radio = [this, ds](TWinControl* pai, const char* nome, const char* titulo,
                          std::initializer_list<std::pair<const char*, const char*>> itens, int x,
                          int y, int w) {
    auto* r = controles::Ligado<TDBRadioGroup>(this, pai, nome, ds, std::string(nome).substr(2), x,
                                               y, w, 54);
    r->SetCaption(titulo);
    r->SetColumns(static_cast<int>(itens.size()));
    for (const auto& [texto, valor] : itens) {
      r->Items()->Add(texto);
      r->Values.Add(valor);
    }
    r->ItemsChanged();
    return r;
  };
  rgQUEMPAGA = radio(tsCTRC, "rgQUEMPAGA", "Frete", {{"Pago", "0"}, {"A Pagar", "1"}, {"Outros", "3"}},
                     8, 46, 240);
  rgTIPO_PRECO = radio(tsCTRC, "rgTIPO_PRECO", "Tipo de Frete ",
                       {{"Carne", "1"}, {"Farinha", "2"}, {"Sebo", "3"}}, 254, 46, 240);
  radio(tsCTRC, "rgTIPO_VIAGEM", "Tipo Viagem", {{"Ida", "I"}, {"Volta", "V"}}, 500, 46, 140);
  radio(tsCTRC, "rgTIPO_SERVICO", "Tipo Serviço", {{"Normal", "0"}, {"Subcontratação", "1"}}, 646,
        46, 240);

  // ---- parties
  TGroupBox* rem = grupo(tsCTRC, "gbRemetente", " Remetente ", 8, 104, 436, 120);
  campo(rem, "ID_ENTIDADE_REMETENTE", "Entidade", 8, 16, 70)->OnExit = [this](TObject*) {
    RemetenteExit();
  };
  lbNomeRemetente = rotulo(rem, "lbNomeRemetente", 108, 34, 320);
  lbEnderecoRemetente = rotulo(rem, "lbEnderecoRemetente", 8, 58, 420);
  lbCidadeRemetente = rotulo(rem, "lbCidadeRemetente", 8, 76, 300);
  lbUFRemetente = rotulo(rem, "lbUFRemetente", 314, 76, 40);
  lbCNPJRemetente = rotulo(rem, "lbCNPJRemetente", 8, 96, 180);
  lbIERemetente = rotulo(rem, "lbIERemetente", 200, 96, 160);
  ckPROPRIEDADE_RURAL_REMETENTE = controles::Ligado<TDBCheckBox>(
      this, rem, "ckPROPRIEDADE_RURAL_REMETENTE", ds, "PROPRIEDADE_RURAL_REMETENTE", 270, 12, 80, 18);
  ckPROPRIEDADE_RURAL_REMETENTE->SetCaption("Pr. Rural");
  ckPROPRIEDADE_RURAL_REMETENTE->ValueChecked = "1";
  ckPROPRIEDADE_RURAL_REMETENTE->ValueUnchecked = "0";
  ckPROPRIEDADE_RURAL_REMETENTE->OnClick = [this](TObject*) { PropriedadeRuralClick(true); };
  controles::Ligado<TDBEdit>(this, rem, "edID_PROPRIEDADE_REMETENTE", ds,
                             "ID_PROPRIEDADE_REMETENTE", 350, 10, 50)
      ->OnExit = [this](TObject*) { PropriedadeExit(true); };

  TGroupBox* des = grupo(tsCTRC, "gbDestinatario", " Destinatário ", 450, 104, 436, 120);
  campo(des, "ID_ENTIDADE_DESTINATARIO", "Entidade", 8, 16, 70)->OnExit = [this](TObject*) {
    DestinatarioExit();
  };
  lbNomeDestinatario = rotulo(des, "lbNomeDestinatario", 108, 34, 320);
  controles::Ligado<TDBEdit>(this, des, "edENDERECO_DESTINATARIO", ds, "ENDERECO_DESTINATARIO", 8,
                             56, 420);
  controles::Ligado<TDBEdit>(this, des, "edCIDADE_DESTINATARIO", ds, "CIDADE_DESTINATARIO", 8, 78,
                             300);
  controles::Ligado<TDBEdit>(this, des, "edUF_DESTINATARIO", ds, "UF_DESTINATARIO", 314, 78, 40);
  lbCNPJDestinatario = rotulo(des, "lbCNPJDestinatario", 8, 100, 180);
  lbIEDestinatario = rotulo(des, "lbIEDestinatario", 200, 100, 160);
  ckPROPRIEDADE_RURAL_DESTINATARIO = controles::Ligado<TDBCheckBox>(
      this, des, "ckPROPRIEDADE_RURAL_DESTINATARIO", ds, "PROPRIEDADE_RURAL_DESTINATARIO", 270, 12,
      80, 18);
  ckPROPRIEDADE_RURAL_DESTINATARIO->SetCaption("Pr. Rural");
  ckPROPRIEDADE_RURAL_DESTINATARIO->ValueChecked = "1";
  ckPROPRIEDADE_RURAL_DESTINATARIO->ValueUnchecked = "0";
  ckPROPRIEDADE_RURAL_DESTINATARIO->OnClick = [this](TObject*) { PropriedadeRuralClick(false); };
  controles::Ligado<TDBEdit>(this, des, "edID_PROPRIEDADE_DESTINATARIO", ds,
                             "ID_PROPRIEDADE_DESTINATARIO", 350, 10, 50)
      ->OnExit = [this](TObject*) { PropriedadeExit(false); };

  TGroupBox* con = grupo(tsCTRC, "gbConsignatario", "Consignatário", 8, 228, 436, 84);
  campo(con, "ID_ENTIDADE_CONSIGNATARIO", "Entidade", 8, 16, 70)->OnExit = [this](TObject*) {
    ConsignatarioExit();
  };
  controles::Ligado<TDBText>(this, con, "txNOME_CONSIGNATARIO", ds, "NOME_CONSIGNATARIO", 108, 34,
                             320, 16);
  controles::Ligado<TDBEdit>(this, con, "edENDERECO_CONSIGNATARIO", ds, "ENDERECO_CONSIGNATARIO", 8,
                             56, 240);
  controles::Ligado<TDBEdit>(this, con, "edCIDADE_CONSIGNATARIO", ds, "CIDADE_CONSIGNATARIO", 254,
                             56, 130);
  controles::Ligado<TDBEdit>(this, con, "edUF_CONSIGNATARIO", ds, "UF_CONSIGNATARIO", 390, 56, 36);

  // ---- vehicle
  TGroupBox* vei = grupo(tsCTRC, "gbVeiculo", " Veículo ", 450, 228, 436, 128);
  campo(vei, "TRANSPORTADORA", "Transportadora", 8, 14, 100)->OnExit = [this](TObject*) {
    TransportadoraExit();
  };
  controles::Ligado<TDBText>(this, vei, "txRAZAO_SOCIAL_TRANSPORTADORA", ds,
                             "RAZAO_SOCIAL_TRANSPORTADORA", 138, 34, 146, 16);
  campo(vei, "CODIGO_VEICULO", "Cód. Veículo", 290, 14, 70)->OnExit = [this](TObject*) {
    VeiculoExit();
  };
  campo(vei, "MARCA_VEICULO", "Marca", 8, 48, 100)->SetCharCase(ecUpperCase);
  campo(vei, "PLACA", "Placa", 114, 48, 80)->SetCharCase(ecUpperCase);
  TDBEdit* ufPlaca = campo(vei, "UF_PLACA_V", "UF", 200, 48, 36);
  ufPlaca->SetCharCase(ecUpperCase);
  ufPlaca->OnExit = [this](TObject*) { UFPlacaExit(); };
  campo(vei, "PLACA_CARRETA", "Placa Carreta", 266, 48, 80)->SetCharCase(ecUpperCase);
  campo(vei, "ID_CIDADE_PLACA", "Cidade", 352, 48, 50)->OnExit = [this](TObject*) {
    CidadeExit("ID_CIDADE_PLACA", lbCidadePlaca);
  };
  lbCidadePlaca = rotulo(vei, "lbCidadePlaca", 8, 88, 200);
  campo(vei, "CODIGO_MOTORISTA", "Motorista", 214, 82, 50)->OnExit = [this](TObject*) {
    MotoristaExit();
  };
  // The driver's name under the plate city's, left of the driver's code.
  controles::Ligado<TDBText>(this, vei, "txNOME_MOTORISTA", ds, "NOME_MOTORISTA", 8, 106, 200, 16);
  campo(vei, "ID_VIAGEM_TRANSPORTADORA", "Viagem", 296, 82, 50);

  // ---- freight composition
  TGroupBox* com = grupo(tsCTRC, "gbComposicao", " Composição do Frete ", 8, 360, 878, 140);
  campo(com, "PESO_FRETE", "Frete Peso/Vol", 8, 14, 90);
  TDBEdit* preco = campo(com, "ID_PRECO_FRETE", "Preço Frete", 104, 14, 70);
  preco->OnEnter = [this](TObject*) { PrecoFreteEnter(); };
  preco->OnExit = [this](TObject*) { PrecoFreteExit(); };
  lbPrecoFrete = rotulo(com, "lbPrecoFrete", 204, 34, 176);
  controles::Rotulo(this, com, "Valor / Tonelada", 386, 14, 100);
  lbValorTonelada = rotulo(com, "lbValorTonelada", 386, 34, 100);
  TDBEdit* valor = campo(com, "VALOR_SUBTOTAL", "Valor do Frete", 8, 56, 90);
  valor->OnEnter = [this](TObject*) { ValorFreteEnter(); };
  valor->OnExit = [this](TObject*) { Calcula_Total(); };
  int x = 104;
  for (auto [col, tit] : {std::pair{"VALOR_SEC_CAT", "Sec/Cat"}, {"VALOR_DESPESAS", "Despesas"},
                          {"VALOR_PEDAGIO", "Pedágio"}, {"VALOR_OUTROS", "Outros"}}) {
    campo(com, col, tit, x, 56, 80)->OnExit = [this](TObject*) { Calcula_Total(); };
    x += 86;
  }
  campo(com, "SITUACAO_TRIBUTACAO_ICMS", "Sit. Trib. ICMS", 8, 98, 90)->OnExit = [this](TObject*) {
    SituacaoTributariaExit();
  };
  campo(com, "BASE_CALCULO", "Base de Cálculo", 130, 98, 90)->OnEnter = [this](TObject*) {
    Calcula_Total();
  };
  campo(com, "ALIQUOTA", "Alíquota", 226, 98, 60)->OnExit = [this](TObject*) { AliquotaExit(); };
  campo(com, "VALOR_ICMS", "Valor do ICMS", 292, 98, 90);
  campo(com, "ALIQUOTA_REDUCAO", "Aliquota Red", 388, 98, 80);
  campo(com, "VALOR_TOTAL", "Total Prestação", 474, 98, 100)->OnEnter = [this](TObject*) {
    Calcula_Total();
  };
  campo(com, "CODIGO_NATUREZA_OPERACAO", "CFOP", 580, 98, 70);

  // ---- "Dados Adicionais"
  campo(tsDadosAdicionais, "ID_CIDADE_COLETA", "Local de Coleta", 8, 8, 70)->OnExit =
      [this](TObject*) { CidadeExit("ID_CIDADE_COLETA", lbCidadeColeta); };
  lbCidadeColeta = rotulo(tsDadosAdicionais, "lbCidadeColeta", 108, 28, 280);
  campo(tsDadosAdicionais, "ID_CIDADE_ENTREGA", "Local da Entrega", 400, 8, 70)->OnExit =
      [this](TObject*) { CidadeExit("ID_CIDADE_ENTREGA", lbCidadeEntrega); };
  lbCidadeEntrega = rotulo(tsDadosAdicionais, "lbCidadeEntrega", 500, 28, 280);
  controles::Rotulo(this, tsDadosAdicionais, "Observações", 8, 56, 100);
  edOBSERVACAO = controles::Ligado<TDBMemo>(this, tsDadosAdicionais, "edOBSERVACAO", ds,
                                            "OBSERVACAO", 8, 72, 600, 90);
  edOBSERVACAO->SetMaxLength(200);
  edOBSERVACAO->OnKeyDown = [this](TObject*, std::uint16_t& Key, TShiftState) {
    if (Key == VK_F3) ObservacaoPadrao();
  };
  b_ObservacaoPadrao = controles::Pesquisa(this, tsDadosAdicionais, "b_ObservacaoPadrao", 614, 72);
  b_ObservacaoPadrao->SetHint("Insere Observação Padrão (F8)");
  b_ObservacaoPadrao->OnClick = [this](TObject*) { ObservacaoPadrao(); };
  b_CondicoesEspeciais =
      controles::Pesquisa(this, tsDadosAdicionais, "b_CondicoesEspeciais", 614, 100);
  b_CondicoesEspeciais->SetHint("Condições Especiais de Transpoortes");
  b_CondicoesEspeciais->OnClick = [this](TObject*) { CondicoesEspeciais(); };
  TGroupBox* seg = grupo(tsDadosAdicionais, "gbSeguradora", "Seguradora", 8, 170, 700, 64);
  campo(seg, "NUMERO_RNTRC", "Nr. RNTRC", 8, 14, 100);
  campo(seg, "SEGURADORA", "Seguradora", 114, 14, 200);
  campo(seg, "NUMERO_APOLICE", "Nr. Apólice", 320, 14, 120);
  campo(seg, "AVERBACAO", "Averbação", 446, 14, 120);
  campo(seg, "RESPONSAVEL_SEGURO", "Responsável Seguro", 572, 14, 120);

  // ---- "&Nota Fiscal Transportada"
  gbMercadoria = grupo(tsNotaFiscal, "gbMercadoria", " Mercadoria Transportada ", 8, 4, 878, 100);
  campo(gbMercadoria, "ID_NATUREZA_CARGA", "Natureza da Carga", 8, 14, 120)->OnExit =
      [this](TObject*) { NaturezaCargaExit(); };
  lbNatureza = rotulo(gbMercadoria, "lbNatureza", 158, 34, 300);
  campo(gbMercadoria, "QTDE_VOLUMES", "Quantidade", 8, 56, 80);
  campo(gbMercadoria, "ESPECIE", "Espécie", 94, 56, 100)->SetCharCase(ecUpperCase);
  campo(gbMercadoria, "PESO_FATURA", "Peso (Kg)", 200, 56, 90);
  campo(gbMercadoria, "M3_LITROS", "M³ / L", 296, 56, 70);
  campo(gbMercadoria, "TOTAL_FATURA", "Valor da Mercadoria", 372, 56, 120);
  campo(gbMercadoria, "UNIDADE_MEDIDA", "Unidade Medida", 498, 56, 100);

  Q_FreteCTRCNota = Own<data::TQuery>(this, "Q_FreteCTRCNota", "TQuery", &Database1());
  Q_FreteCTRCNota->SetSQLText(kNotas);
  UpdFreteCTRCNota = Own<data::TUpdateSQL>(this, "UpdFreteCTRCNota", "TUpdateSQL");
  UpdFreteCTRCNota->InsertSQL().SetText(SqlInsereNota());
  UpdFreteCTRCNota->ModifySQL().SetText(SqlAlteraNota());
  UpdFreteCTRCNota->DeleteSQL().SetText(
      "DELETE FROM ZELTA_PEC.FRETE_CTRC_NOTA WHERE ID_FRETE_CTRC_NOTA = :OLD_ID_FRETE_CTRC_NOTA");
  Q_FreteCTRCNota->SetCachedUpdates(true);
  Q_FreteCTRCNota->SetUpdateObject(UpdFreteCTRCNota);
  Q_FreteCTRCNota->AfterInsert = [this](data::TDataSet& d) { Q_FreteCTRCNotaAfterInsert(d); };
  Q_FreteCTRCNota->BeforePost = [this](data::TDataSet& d) { Q_FreteCTRCNotaBeforePost(d); };
  Q_FreteCTRCNota->AfterOpen = [](data::TDataSet& d) {
    for (const char* c : {"BASE_CALCULO_ICMS", "VALOR_ICMS", "BASE_CALCULO_ICMS_ST",
                          "VALOR_ICMS_ST", "VALOR_PRODUTOS", "VALOR_TOTAL_NF"})
      if (data::TField* f = d.FindField(c)) f->SetDisplayFormat(",0.00");
  };
  DS_FreteCTRCNota = Own<data::TDataSource>(this, "DS_FreteCTRCNota", "TDataSource");
  DS_FreteCTRCNota->SetDataSet(Q_FreteCTRCNota);
  TGroupBox* notas =
      grupo(tsNotaFiscal, "gbNotas", "Dados Notas Fiscais Transportadas", 8, 110, 878, 300);
  auto botao = [this, notas](const char* nome, const char* texto, const char* dica, int y) {
    TButton* b = controles::Botao(this, notas, nome, texto, 8, y, 90);
    b->SetHint(dica);
    b->SetShowHint(true);
    return b;
  };
  TButton* inclui = botao("b_IncluiNota", "Incluir", "Inclui Itens Pedido", 20);
  TButton* altera = botao("b_AlteraNota", "Alterar", "Altera Itens Pedido", 50);
  TButton* exclui = botao("b_ExcluiNota", "Excluir", "Exclui Itens Pedido", 80);
  inclui->OnClick = [this](TObject*) { IncluiNota(); };
  altera->OnClick = [this](TObject*) { AlteraNota(); };
  exclui->OnClick = [this](TObject*) { ExcluiNota(); };
  b_IncluiNota = nullptr;
  b_AlteraNota = nullptr;
  b_ExcluiNota = nullptr;
  DBGridNotas = new TDBGrid(this);
  DBGridNotas->SetName("DBGridNotas");
  DBGridNotas->SetParent(notas);
  DBGridNotas->SetBounds(104, 18, 766, 272);
  DBGridNotas->SetReadOnly(true);
  DBGridNotas->SetDataSource(DS_FreteCTRCNota);
  struct Coluna {
    const char* campo;
    const char* titulo;
    int largura;
  };
  for (const Coluna& c :
       {Coluna{"NF_PROPRIA_DESCRICAO", "Tipo Nota", 80}, Coluna{"CHAVE_ACESSO_NFE", "Chave de Acesso", 200},
        Coluna{"SERIE", "Série", 40}, Coluna{"MODELO_DESCRICAO", "Espécie", 90},
        Coluna{"NUMERO_DOCUMENTO", "Documento", 70}, Coluna{"DATA_EMISSAO", "Data Emissão", 80},
        Coluna{"VALOR_TOTAL_NF", "Total Produtos", 90}, Coluna{"BASE_CALCULO_ICMS", "Total Nota", 90},
        Coluna{"CODIGO_NATUREZA_OPERACAO", "CFOP", 50}})
    DBGridNotas->AddColumn(c.campo, c.titulo, c.largura);

  F_Frete_CTRC_Nota = new TF_Frete_CTRC_Nota(this);
  CriaPesquisas();
  // F8 anywhere in the window inserts the standard observation.
  SetKeyPreview(true);
  OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F8) ObservacaoPadrao();
  };
}

TF_Fretes_CTRC_Detalhe::~TF_Fretes_CTRC_Detalhe() = default;

data::TQuery& TF_Fretes_CTRC_Detalhe::Fretes() const {
  return *Lista->Q_Fretes;
}
rtl::Variant TF_Fretes_CTRC_Detalhe::Valor(const std::string& coluna) const {
  return Fretes().FieldByName(coluna)->Value();
}
void TF_Fretes_CTRC_Detalhe::Poe(const std::string& coluna, const rtl::Variant& v) {
  Fretes().FieldByName(coluna)->SetValue(v);
}
bool TF_Fretes_CTRC_Detalhe::Novo() const {
  return Fretes().State() == data::dsInsert;
}

TDBEdit* TF_Fretes_CTRC_Detalhe::Edit(const std::string& coluna) const {
  return Find<TDBEdit>("ed" + coluna);
}

void TF_Fretes_CTRC_Detalhe::MostraCampo(const std::string& pagina, const std::string& controle) {
  if (auto* p = Find<TTabSheet>(pagina)) PageControl1->SetActivePage(p);
  if (auto* c = Find<TWinControl>(controle)) SetActiveControl(c);
}

void TF_Fretes_CTRC_Detalhe::FormShow(TObject* Sender) {
  FirstTabField = Edit("NUMERO_CTRC");
  TF_DetailGrid2::FormShow(Sender);
  ReabreNotas();
  InicForm = true;
  v_old_natureza_carga = Numero(Valor("ID_NATUREZA_CARGA"));
  PageControl1->SetActivePage(tsCTRC);
  for (const char* c : {"VALOR_SUBTOTAL", "VALOR_SEC_CAT", "VALOR_DESPESAS", "VALOR_PEDAGIO",
                        "VALOR_OUTROS", "BASE_CALCULO", "ALIQUOTA", "VALOR_ICMS", "ALIQUOTA_REDUCAO",
                        "VALOR_TOTAL", "TOTAL_FATURA"})
    Fretes().FieldByName(c)->SetDisplayFormat(",0.00");
  if (Novo()) {
    Poe("ID_FRETE_CTRC", rtl::Variant(static_cast<long long>(
                             ProximoSequencial("ZELTA_PEC.SQ_FRETE_CTRC"))));
    Poe("NUMERO_CTRC", rtl::Variant(static_cast<long long>(
                           ProximoNumeroCTRC(Database1(), Lista->ParametrosNumeracao()))));
    const TParametrosNumeracao p = Lista->ParametrosNumeracao();
    if (p.utiliza_cte == 1 && p.ambiente_cte == 1) {
      Poe("SERIE", Lista->Parametro("SERIE_CTE"));
    } else {
      const rtl::Variant serie = ValorConsulta(
          "SELECT C.SERIE FROM ZELTA_VEN.PARAMETROS P"
          "  JOIN ZELTA_VEN.CATEGORIA_PEDIDO C"
          "    ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.CATEGORIA_FRETE_SAIDA"
          " WHERE P.CODIGO_EMPRESA = :E",
          {{"E", Lista->Empresa()}});
      Poe("SERIE", serie.IsNull() ? rtl::Variant("U") : serie);
    }
    Poe("DATA_EMISSAO", rtl::Variant(rtl::Date()));
    Edit("PLACA")->SetEditMask("lll 9a99");
    Poe("QUEMPAGA", rtl::Variant(0));
    Poe("TIPO_PRECO", rtl::Variant(3));
  } else {
    if (NaoZero(Valor("ID_ENTIDADE_REMETENTE"))) RemetenteExit();
    if (NaoZero(Valor("ID_ENTIDADE_DESTINATARIO"))) DestinatarioExit();
    if (NaoZero(Valor("ID_NATUREZA_CARGA"))) NaturezaCargaExit();
    if (NaoZero(Valor("ID_CIDADE_PLACA"))) CidadeExit("ID_CIDADE_PLACA", lbCidadePlaca);
    if (NaoZero(Valor("ID_PRECO_FRETE"))) PrecoFreteExit();
    if (NaoZero(Valor("ID_CIDADE_COLETA"))) CidadeExit("ID_CIDADE_COLETA", lbCidadeColeta);
    if (NaoZero(Valor("ID_CIDADE_ENTREGA"))) CidadeExit("ID_CIDADE_ENTREGA", lbCidadeEntrega);
    if (Numero(Valor("PROPRIEDADE_RURAL_REMETENTE")) == 1) PropriedadeExit(true);
    if (Numero(Valor("PROPRIEDADE_RURAL_DESTINATARIO")) == 1) PropriedadeExit(false);
  }
  PropriedadeRuralClick(true);
  PropriedadeRuralClick(false);
  HabilitaBotoesVeiculo(TextoDe(Valor("CODIGO_VEICULO")).empty());
  const bool liberado = Numero(Valor("LIBERADO")) == 1;
  for (TWinControl* c : std::initializer_list<TWinControl*>{tsCTRC, tsDadosAdicionais, gbMercadoria})
    c->SetEnabled(!liberado);
  for (const char* b : {"b_IncluiNota", "b_AlteraNota", "b_ExcluiNota"})
    if (auto* c = Find<TButton>(b)) c->SetEnabled(!liberado);
}

void TF_Fretes_CTRC_Detalhe::RemetenteExit() {
  auto e = BuscaValores("ZELTA_VEN.ENTIDADE", "NOME, ENDERECO, NUMERO, CIDADE, UF, CPF_CNPJ, RG_INSCRICAO",
                        "ID_ENTIDADE", Valor("ID_ENTIDADE_REMETENTE"));
  auto v = [&e](const char* n) { return e ? TextoDe(e->ParamByName(n)->Value()) : std::string(); };
  lbNomeRemetente->SetCaption(v("NOME"));
  lbEnderecoRemetente->SetCaption(v("ENDERECO").empty() || v("NUMERO").empty()
                                      ? ""
                                      : v("ENDERECO") + " " + v("NUMERO"));
  lbCidadeRemetente->SetCaption(v("CIDADE"));
  lbUFRemetente->SetCaption(v("UF"));
  uf_remetente_ = v("UF");
  lbCNPJRemetente->SetCaption(v("CPF_CNPJ"));
  lbIERemetente->SetCaption(v("RG_INSCRICAO"));
}

void TF_Fretes_CTRC_Detalhe::DestinatarioExit() {
  const rtl::Variant id = Valor("ID_ENTIDADE_DESTINATARIO");
  auto e = BuscaValores("ZELTA_VEN.ENTIDADE",
                        "NOME, ENDERECO, NUMERO, CIDADE, UF, CPF_CNPJ, RG_INSCRICAO, TIPO_ENTIDADE",
                        "ID_ENTIDADE", id);
  auto v = [&e](const char* n) {
    return e ? TextoDe(e->ParamByName(n)->Value()) : std::string();
  };
  lbNomeDestinatario->SetCaption(v("NOME"));
  const rtl::Variant antigo = Fretes().FieldByName("ID_ENTIDADE_DESTINATARIO")->OldValue();
  if (Novo() || TextoDe(antigo) != TextoDe(id)) {
    // An empty part leaves the copied address empty, as the concatenation gives nothing.
    Poe("ENDERECO_DESTINATARIO", v("ENDERECO").empty() || v("NUMERO").empty()
                                     ? rtl::Variant()
                                     : rtl::Variant(v("ENDERECO") + " " + v("NUMERO")));
    Poe("CIDADE_DESTINATARIO", Opcional(v("CIDADE")));
    Poe("UF_DESTINATARIO", Opcional(v("UF")));
  }
  lbCNPJDestinatario->SetCaption(v("CPF_CNPJ"));
  lbIEDestinatario->SetCaption(v("RG_INSCRICAO"));
  const bool editavel = v("TIPO_ENTIDADE") == "E";
  for (const char* c : {"ENDERECO_DESTINATARIO", "CIDADE_DESTINATARIO", "UF_DESTINATARIO"})
    Edit(c)->SetReadOnly(!editavel);
}

void TF_Fretes_CTRC_Detalhe::ConsignatarioExit() {
  const rtl::Variant id = Valor("ID_ENTIDADE_CONSIGNATARIO");
  auto e = BuscaValores("ZELTA_VEN.ENTIDADE", "NOME, ENDERECO, NUMERO, CIDADE, UF, CPF_CNPJ, RG_INSCRICAO",
                        "ID_ENTIDADE", id);
  auto v = [&e](const char* n) {
    return e ? TextoDe(e->ParamByName(n)->Value()) : std::string();
  };
  Poe("NOME_CONSIGNATARIO", Opcional(v("NOME")));
  const rtl::Variant antigo = Fretes().FieldByName("ID_ENTIDADE_CONSIGNATARIO")->OldValue();
  if (Novo() || TextoDe(antigo) != TextoDe(id)) {
    Poe("ENDERECO_CONSIGNATARIO", v("ENDERECO").empty() || v("NUMERO").empty()
                                      ? rtl::Variant()
                                      : rtl::Variant(v("ENDERECO") + " " + v("NUMERO")));
    Poe("CIDADE_CONSIGNATARIO", Opcional(v("CIDADE")));
    Poe("UF_CONSIGNATARIO", Opcional(v("UF")));
  }
  Poe("CPF_CNPJ_CONSIGNATARIO", Opcional(v("CPF_CNPJ")));
  Poe("RG_INSC_CONSIGNATARIO", Opcional(v("RG_INSCRICAO")));
}

void TF_Fretes_CTRC_Detalhe::PropriedadeRuralClick(bool remetente) {
  const std::string sufixo = remetente ? "REMETENTE" : "DESTINATARIO";
  // The box, not the row: a click runs before the field takes it.
  const bool marcado =
      (remetente ? ckPROPRIEDADE_RURAL_REMETENTE : ckPROPRIEDADE_RURAL_DESTINATARIO)->Checked();
  TDBEdit* e = Edit("ID_PROPRIEDADE_" + sufixo);
  e->SetVisible(marcado);
  BotaoPesquisa("ID_PROPRIEDADE_" + sufixo)->SetVisible(marcado);
  if (!marcado && !Valor("ID_PROPRIEDADE_" + sufixo).IsNull() && Editando(&Fretes()))
    Poe("ID_PROPRIEDADE_" + sufixo, rtl::Variant());
}

void TF_Fretes_CTRC_Detalhe::PropriedadeExit(bool remetente) {
  const std::string coluna = remetente ? "ID_PROPRIEDADE_REMETENTE" : "ID_PROPRIEDADE_DESTINATARIO";
  data::TQuery& q = *Lista->Q_PropriedadeRural;
  q.Close();
  q.ParamByName("Propriedade")->SetValue(Valor(coluna));
  q.Open();
  if (q.IsEmpty()) return;
  auto v = [&q](const char* n) { return TextoDe(q.FieldByName(n)->Value()); };
  if (remetente) {
    lbEnderecoRemetente->SetCaption(v("Propriedade"));
    lbCidadeRemetente->SetCaption(v("Cidade"));
    lbUFRemetente->SetCaption(v("UF"));
    uf_remetente_ = v("UF");
    lbCNPJRemetente->SetCaption(v("CPF"));
    lbIERemetente->SetCaption(v("Inscricao"));
    return;
  }
  if (Novo() || TextoDe(Fretes().FieldByName(coluna)->OldValue()) != TextoDe(Valor(coluna))) {
    Poe("ENDERECO_DESTINATARIO", rtl::Variant(v("Propriedade")));
    Poe("CIDADE_DESTINATARIO", rtl::Variant(v("Cidade")));
    Poe("UF_DESTINATARIO", rtl::Variant(v("UF")));
  }
  lbCNPJDestinatario->SetCaption(v("CPF"));
  lbIEDestinatario->SetCaption(v("Inscricao"));
}

void TF_Fretes_CTRC_Detalhe::CidadeExit(const std::string& coluna, TLabel* rotulo) {
  const rtl::Variant id = Valor(coluna);
  if (TextoDe(id).empty()) {
    rotulo->SetCaption("");
    return;
  }
  auto c = BuscaValores("ZELTA_FIN.CIDADE", "DESCRICAO, UF", "ID_CIDADE", id);
  rotulo->SetCaption(c ? TextoDe(c->ParamByName("DESCRICAO")->Value()) + " - " +
                             TextoDe(c->ParamByName("UF")->Value())
                       : "");
}

void TF_Fretes_CTRC_Detalhe::HabilitaBotoesVeiculo(bool habilita) {
  for (const char* c : {"MARCA_VEICULO", "PLACA", "UF_PLACA_V", "PLACA_CARRETA"}) {
    Edit(c)->SetEnabled(habilita);
    Edit(c)->SetColor(habilita ? clWindow : clInactiveBorder);
  }
  if (TSpeedButton* b = BotaoPesquisa("UF_PLACA_V")) b->SetEnabled(habilita);
  if (habilita) {
    Edit("ID_CIDADE_PLACA")->SetEnabled(true);
    Edit("ID_CIDADE_PLACA")->SetColor(clWindow);
    if (TSpeedButton* b = BotaoPesquisa("ID_CIDADE_PLACA")) b->SetEnabled(true);
  }
}

void TF_Fretes_CTRC_Detalhe::VeiculoExit() {
  const rtl::Variant codigo = Valor("CODIGO_VEICULO");
  if (TextoDe(codigo).empty()) {
    HabilitaBotoesVeiculo(true);
    return;
  }
  const std::string descricao =
      TextoDe(ValorConsulta("SELECT SUBSTR(ZELTA_FRO.DESCRICAO_EQUIPAMENTO(:CODIGO), 1, 30) FROM DUAL",
                          {{"CODIGO", codigo}}));
  if (descricao.empty()) {
    MessageDlg("O veículo informado não existe cadastrado no módulo patrimonial!", mtError, {mbOK});
    SetActiveControl(Edit("CODIGO_VEICULO"));
    HabilitaBotoesVeiculo(true);
    return;
  }
  Poe("DESCRICAO_VEICULO", rtl::Variant(descricao));
  auto v = Abre(
      "SELECT SUBSTR(M.DESCRICAO, 1, 15) MARCA, E.NUMERO_PLACA, E.UF_PLACA, E.PLACA_CARRETA"
      "  FROM ZELTA_FRO.EQUIPAMENTO E LEFT JOIN ZELTA_FRO.MARCA M ON M.ID_MARCA = E.ID_MARCA"
      " WHERE E.CODIGO_EQUIPAMENTO = :CODIGO",
      {{"CODIGO", codigo}});
  if (!v->IsEmpty()) {
    Poe("MARCA_VEICULO", v->FieldByName("MARCA")->Value());
    Poe("PLACA", v->FieldByName("NUMERO_PLACA")->Value());
    Poe("UF_PLACA_V", v->FieldByName("UF_PLACA")->Value());
    Poe("PLACA_CARRETA", v->FieldByName("PLACA_CARRETA")->Value());
  }
  HabilitaBotoesVeiculo(false);
  if (Edit("ID_CIDADE_PLACA")->Enabled() && Visible()) SetActiveControl(Edit("ID_CIDADE_PLACA"));
}

void TF_Fretes_CTRC_Detalhe::PrecoFreteEnter() {
  v_old_id_preco_frete = Numero(Valor("ID_PRECO_FRETE"));
}

void TF_Fretes_CTRC_Detalhe::PrecoFreteExit() {
  struct Fim {
    bool& f;
    ~Fim() { f = false; }
  } fim{InicForm};
  const double preco = Numero(Valor("ID_PRECO_FRETE"));
  if (preco == 0) {
    Valor_Frete = 0;
    return;
  }
  auto q = Abre(
      "SELECT VALOR_FRETE, NVL(VALOR_PEDAGIO, 0) VALOR_PEDAGIO, COMPLEMENTO_CIDADE, TIPO_FRETE"
      "  FROM ZELTA_PEC.PRECO_FRETE WHERE ID_PRECO_FRETE = :PRECO AND CODIGO_EMPRESA = :EMPRESA",
      {{"PRECO", rtl::Variant(preco)}, {"EMPRESA", Lista->Empresa()}});
  if (q->IsEmpty()) {
    MessageDlg("Código preço frete inválido", mtError, {mbOK});
    SetActiveControl(Edit("ID_PRECO_FRETE"));
    Poe("ID_PRECO_FRETE", rtl::Variant());
    rtl::Abort();
  }
  Valor_Frete = Numero(q->FieldByName("VALOR_FRETE")->Value());
  lbPrecoFrete->SetCaption(TextoDe(q->FieldByName("COMPLEMENTO_CIDADE")->Value()));
  Poe("TIPO_PRECO", q->FieldByName("TIPO_FRETE")->Value());
  if (!InicForm && preco != v_old_id_preco_frete)
    Poe("VALOR_PEDAGIO", q->FieldByName("VALOR_PEDAGIO")->Value());
  lbValorTonelada->SetCaption(rtl::FormatFloat("###,##0.00", Valor_Frete));
  ValorFreteEnter();
  if (Visible()) SetActiveControl(Edit("VALOR_SUBTOTAL"));
  Calcula_Total();
}

void TF_Fretes_CTRC_Detalhe::ValorFreteEnter() {
  const double peso = Numero(Valor("PESO_FRETE"));
  if (Valor_Frete > 0 && peso > 0) Poe("VALOR_SUBTOTAL", rtl::Variant(ValorFretePeso(peso, Valor_Frete)));
}

void TF_Fretes_CTRC_Detalhe::Calcula_Total() {
  double soma = 0;
  for (const char* c : {"VALOR_SUBTOTAL", "VALOR_SEC_CAT", "VALOR_DESPESAS", "VALOR_PEDAGIO",
                        "VALOR_OUTROS"})
    soma += Numero(Valor(c));
  Poe("BASE_CALCULO", rtl::Variant(soma));
  if (Numero(Lista->Parametro("ICMS_PAGO_TOMADOR")) != 0) soma += Numero(Valor("VALOR_ICMS"));
  Poe("VALOR_TOTAL", rtl::Variant(soma));
}

void TF_Fretes_CTRC_Detalhe::AliquotaExit() {
  const std::string base = Edit("BASE_CALCULO")->Text(), aliquota = Edit("ALIQUOTA")->Text();
  auto vazio = [](const std::string& t) { return t.empty() || t == "0,00" || t == "0"; };
  if (vazio(base) || vazio(aliquota)) return;
  Poe("VALOR_ICMS",
      rtl::Variant(Numero(Valor("BASE_CALCULO")) * (Numero(Valor("ALIQUOTA")) / 100)));
}

void TF_Fretes_CTRC_Detalhe::SituacaoTributariaExit() {
  const bool reducao = !ValorConsulta(
                            "SELECT CODIGO_SITUACAO_TRIBUTARIA FROM ZELTA_FIS.SITUACAO_TRIBUTARIA"
                            " WHERE CODIGO_SITUACAO_TRIBUTARIA = :C AND CODIGO_TIPO_REDUCAO <> 0",
                            {{"C", Valor("SITUACAO_TRIBUTACAO_ICMS")}})
                            .IsNull();
  Edit("ALIQUOTA_REDUCAO")->SetEnabled(reducao);
  Edit("ALIQUOTA_REDUCAO")->SetColor(reducao ? clWindow : clInactiveBorder);
}

void TF_Fretes_CTRC_Detalhe::NaturezaCargaExit() {
  const rtl::Variant natureza = Valor("ID_NATUREZA_CARGA");
  v_new_natureza_carga = Numero(natureza);
  if (TextoDe(natureza).empty()) {
    MessageDlg("A Natureza da Carga é de preenchimento Obrigatório!", mtInformation, {mbOK});
    MostraCampo("tsNotaFiscal", "edID_NATUREZA_CARGA");
    rtl::Abort();
  }
  lbNatureza->SetCaption(TextoDe(BuscaValor("ZELTA_PEC.NATUREZA_CARGA", "DESCRICAO",
                                          "ID_NATUREZA_CARGA", natureza)));
  if (v_new_natureza_carga != v_old_natureza_carga)
    Frete_Natureza_Operacao(static_cast<int>(Numero(Valor("QUEMPAGA"))), uf_remetente_,
                            TextoDe(Valor("UF_DESTINATARIO")));
}

void TF_Fretes_CTRC_Detalhe::Frete_Natureza_Operacao(int QuemPaga, const std::string& UF_Remetente,
                                                     const std::string& UF_Destinatario) {
  auto para = [](const char* m) {
    MessageDlg(m, mtInformation, {mbOK});
    rtl::Abort();
  };
  if (UF_Remetente.empty() || UF_Remetente == "-")
    para("U.F. do Remetente inexistente ou não Informado!");
  if (UF_Destinatario.empty() || UF_Destinatario == "-")
    para("U.F. do Destinatário inexistente ou não Informado!");
  if (QuemPaga < 0 || QuemPaga > 3) para("Tipo de Frete(Pago/A Pagar) não Informado!");
  const rtl::Variant cfop = ValorConsulta(
      "SELECT N.CODIGO_NATUREZA_OPERACAO FROM ZELTA_VEN.NATUREZA_OPERACAO_FRETE N"
      "  JOIN ZELTA_MAT.ESTADO R ON R.UF = N.UF_REMETENTE"
      "  JOIN ZELTA_MAT.ESTADO D ON D.UF = N.UF_DESTINATARIO"
      " WHERE N.UF_REMETENTE = :R AND N.UF_DESTINATARIO = :D"
      " ORDER BY N.ID_NATUREZA_OPERACAO_FRETE",
      {{"R", rtl::Variant(UF_Remetente)}, {"D", rtl::Variant(UF_Destinatario)}});
  if (!cfop.IsNull()) Poe("CODIGO_NATUREZA_OPERACAO", cfop);
}

void TF_Fretes_CTRC_Detalhe::DataEmissaoExit() {
  if (Valor("DATA_RETORNO").IsNull()) Poe("DATA_RETORNO", Valor("DATA_EMISSAO"));
}

void TF_Fretes_CTRC_Detalhe::ObservacaoPadrao() {
  // What the clerk typed in the memo and has not left yet counts (F8, F3 or the button).
  if (Editando(&Fretes())) Fretes().UpdateRecord();
  const std::string atual = TextoDe(Valor("OBSERVACAO"));
  if (Caracteres(atual) > 92) {
    MessageDlg("Não há espaço suficiente para colar a Observação padrão!!!", mtInformation, {mbOK});
    return;
  }
  const std::string padrao = TextoDe(Lista->Parametro("OBSERVACAO_CTRC"));
  Poe("OBSERVACAO", rtl::Variant(atual.empty() ? padrao : atual + "\r\n" + padrao));
}

void TF_Fretes_CTRC_Detalhe::CondicoesEspeciais() {
  std::string texto;
  if (Numero(Valor("NOTA_PROPRIA")) == 1) {
    const rtl::Variant tipo = ValorConsulta(
        "SELECT TRIM(T.DESCRICAO) FROM ZELTA_MAT.NOTA_SAIDA N"
        "  JOIN ZELTA_VEN.ITEM_SAIDA_PRODUTO I ON I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"
        "  JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
        "  JOIN ZELTA_VEN.TIPO_CONSERVACAO T ON T.ID_TIPO_CONSERVACAO = P.ID_TIPO_CONSERVACAO"
        " WHERE N.NOTA_SAIDA = :NOTA AND TRIM(T.DESCRICAO) IN ('RESFRIADO', 'CONGELADO')"
        " ORDER BY TRIM(T.DESCRICAO)",
        {{"NOTA", Valor("NOTA_SAIDA_TRANSPORTADA")}});
    if (TextoDe(tipo) == "CONGELADO")
      texto = "MANTER CONGELADO DE -25C A -15C ";
    else if (TextoDe(tipo) == "RESFRIADO")
      texto = "MANTER RESFRIADO DE 0C A 5C ";
  }
  if (Editando(&Fretes())) Fretes().UpdateRecord();
  const std::string atual = TextoDe(Valor("OBSERVACAO"));
  Poe("OBSERVACAO", rtl::Variant(atual.empty() ? texto : atual + "\r\n" + texto));
}

void TF_Fretes_CTRC_Detalhe::ReabreNotas() {
  Q_FreteCTRCNota->Close();
  Q_FreteCTRCNota->ParamByName("ID_FRETE_CTRC")->SetValue(Valor("ID_FRETE_CTRC"));
  Q_FreteCTRCNota->Open();
}

void TF_Fretes_CTRC_Detalhe::IncluiNota() {
  // The bill is saved first, so that it exists before its invoices.
  if (Editando(&Fretes())) {
    Grava();
    Altera();
  }
  F_Frete_CTRC_Nota->NovoRegistro(*Q_FreteCTRCNota);
  ReabreNotas();
}

void TF_Fretes_CTRC_Detalhe::AlteraNota() {
  if (Q_FreteCTRCNota->IsEmpty()) return;
  F_Frete_CTRC_Nota->AlteraRegistro(*Q_FreteCTRCNota);
  ReabreNotas();
}

void TF_Fretes_CTRC_Detalhe::ExcluiNota() {
  if (Q_FreteCTRCNota->IsEmpty()) return;
  F_Frete_CTRC_Nota->ExcluiRegistro(*Q_FreteCTRCNota);
  ReabreNotas();
}

void TF_Fretes_CTRC_Detalhe::Q_FreteCTRCNotaAfterInsert(data::TDataSet& d) {
  d.FieldByName("MODELO_NF")->SetValue(rtl::Variant("55"));
  d.FieldByName("NOTA_FISCAL_PROPRIA")->SetValue(rtl::Variant(1));
  d.FieldByName("ID_FRETE_CTRC_NOTA")
      ->SetValue(rtl::Variant(static_cast<long long>(ProximoSequencial("ZELTA_PEC.SQ_FRETE_CTRC_NOTA"))));
  d.FieldByName("ID_FRETE_CTRC")->SetValue(Valor("ID_FRETE_CTRC"));
}

void TF_Fretes_CTRC_Detalhe::Q_FreteCTRCNotaBeforePost(data::TDataSet& d) {
  if (TextoDe(d.FieldByName("MODELO_NF")->Value()) == "1A")
    d.FieldByName("NOTA_FISCAL_PROPRIA")->SetValue(rtl::Variant(0));
  auto primeira = Abre(
      "SELECT MODELO_NF, DECODE(MODELO_NF, '55', 'NFe', 'NF Modelo 1A') MODELO_DESCRICAO"
      "  FROM ZELTA_PEC.FRETE_CTRC_NOTA WHERE ID_FRETE_CTRC = :ID ORDER BY ID_FRETE_CTRC_NOTA",
      {{"ID", d.FieldByName("ID_FRETE_CTRC")->Value()}});
  if (!primeira->IsEmpty() && TextoDe(primeira->FieldByName("MODELO_NF")->Value()) !=
                                  TextoDe(d.FieldByName("MODELO_NF")->Value())) {
    MessageDlg("Não é possível inserir a nota com a espécie informada, pois já existe(m) nota(s) "
               "cadastras com a espécie " +
                   TextoDe(primeira->FieldByName("MODELO_DESCRICAO")->Value()) +
                   "!\rSomente é possível inserir notas com a mesma espécie.",
               mtError, {mbOK});
    rtl::Abort();
  }
}

void TF_Fretes_CTRC_Detalhe::TransportadoraExit() {
  const rtl::Variant codigo = Valor("TRANSPORTADORA");
  if (TextoDe(codigo).empty() || !Editando(&Fretes())) return;
  Poe("RAZAO_SOCIAL_TRANSPORTADORA",
      ValorConsulta("SELECT RAZAO_SOCIAL FROM ZELTA_VEN.TRANSPORTADORA"
                    " WHERE SEQUENCIAL_TRANSPORTADORA = :C",
                    {{"C", rtl::Variant(Numero(codigo))}}));
}

void TF_Fretes_CTRC_Detalhe::MotoristaExit() {
  const rtl::Variant codigo = Valor("CODIGO_MOTORISTA");
  if (!Editando(&Fretes())) return;
  const rtl::Variant nome = TextoDe(codigo).empty()
                                ? rtl::Variant()
                                : BuscaValor("ZELTA_RH.FUNCIONARIO", "NOME", "CODIGO_FUNCIONARIO",
                                             rtl::Variant(Numero(codigo)));
  // Leaving the field unchanged leaves the row unchanged.
  if (TextoDe(nome) != TextoDe(Valor("NOME_MOTORISTA"))) Poe("NOME_MOTORISTA", nome);
}

void TF_Fretes_CTRC_Detalhe::UFPlacaExit() {
  const std::string uf = rtl::Trim(TextoDe(Valor("UF_PLACA_V")));
  if (uf.empty()) return;
  if (!BuscaValor("ZELTA_MAT.ESTADO", "UF", "UF", rtl::Variant(uf)).IsNull()) return;
  MessageDlg("Unidade de Federação não localizada! Verifique se foi informada corretamente.",
             mtWarning, {mbOK});
  if (Edit("UF_PLACA_V")->CanFocus()) SetActiveControl(Edit("UF_PLACA_V"));
  rtl::Abort();
}

TSpeedButton* TF_Fretes_CTRC_Detalhe::BotaoPesquisa(const std::string& coluna) const {
  return Find<TSpeedButton>("b_" + coluna);
}

void TF_Fretes_CTRC_Detalhe::Pesquisa(const std::string& coluna) {
  const TPesquisaCampo* p = nullptr;
  for (const TPesquisaCampo& c : pesquisas_)
    if (c.coluna == coluna) p = &c;
  if (p == nullptr || !Editando(&Fretes())) return;
  TDBEdit* e = Edit(coluna);
  if (e->CanFocus()) SetActiveControl(e);
  const rtl::Variant v = PesquisaGlobal2(this, p->sql(), p->resultado);
  if (v.IsNull()) {
    // The tax situation's rule runs also when nothing is chosen.
    if (coluna == "SITUACAO_TRIBUTACAO_ICMS") SituacaoTributariaExit();
    return;
  }
  Poe(coluna, v);
  if (!p->saida) return;
  // The field has the focus: an exit that moves it on must not run the field's exit again.
  struct Suspende {
    TDBEdit* e;
    decltype(e->OnExit) saida;
    ~Suspende() { e->OnExit = std::move(saida); }
  } suspende{e, std::move(e->OnExit)};
  e->OnExit = nullptr;
  p->saida();
}

void TF_Fretes_CTRC_Detalhe::CriaPesquisas() {
  // The numbers written into the texts are read from the row, never typed.
  auto inteiro = [](const rtl::Variant& v) {
    return std::to_string(static_cast<long long>(Numero(v)));
  };
  auto propriedades = [this, inteiro](const char* entidade) {
    return [this, inteiro, entidade] {
      return "SELECT P.DESCRICAO \"Propriedade\", P.CIDADE \"Cidade\", P.UF \"UF\",\n"
             "       P.ID_PROPRIEDADE_RURAL \"Código\"\n"
             "  FROM ZELTA_PEC.PROPRIEDADE_RURAL P\n"
             " WHERE P.ID_ENTIDADE = " + inteiro(Valor(entidade)) + "\n ORDER BY 1, 2";
    };
  };
  auto fixo = [](const char* sql) { return [sql] { return std::string(sql); }; };
  constexpr const char* kCidades =
      "SELECT ID_CIDADE \"Código\", DESCRICAO \"Cidade\", UF \"UF\"\n"
      "  FROM ZELTA_FIN.CIDADE ORDER BY 2";
  pesquisas_ = {
      {"ID_ENTIDADE_REMETENTE", fixo(kSqlPesquisaEntidades), 1, [this] { RemetenteExit(); }},
      {"ID_ENTIDADE_DESTINATARIO", fixo(kSqlPesquisaEntidades), 1,
       [this] { DestinatarioExit(); }},
      {"ID_ENTIDADE_CONSIGNATARIO", fixo(kSqlPesquisaEntidades), 1,
       [this] { ConsignatarioExit(); }},
      {"ID_PROPRIEDADE_REMETENTE", propriedades("ID_ENTIDADE_REMETENTE"), 4,
       [this] { PropriedadeExit(true); }},
      {"ID_PROPRIEDADE_DESTINATARIO", propriedades("ID_ENTIDADE_DESTINATARIO"), 4,
       [this] { PropriedadeExit(false); }},
      {"ID_CIDADE_PLACA", fixo(kCidades), 1,
       [this] { CidadeExit("ID_CIDADE_PLACA", lbCidadePlaca); }},
      {"ID_CIDADE_COLETA", fixo(kCidades), 1,
       [this] { CidadeExit("ID_CIDADE_COLETA", lbCidadeColeta); }},
      {"ID_CIDADE_ENTREGA", fixo(kCidades), 1,
       [this] { CidadeExit("ID_CIDADE_ENTREGA", lbCidadeEntrega); }},
      {"TRANSPORTADORA",
       fixo("SELECT RAZAO_SOCIAL \"Razão Social\", SEQUENCIAL_TRANSPORTADORA \"Código\"\n"
            "  FROM ZELTA_VEN.TRANSPORTADORA ORDER BY 1"),
       2, [this] { TransportadoraExit(); }},
      {"UF_PLACA_V", fixo("SELECT UF \"UF\", NOME \"Estado\" FROM ZELTA_MAT.ESTADO ORDER BY 2"), 1,
       nullptr},
      {"CODIGO_MOTORISTA",
       fixo("SELECT CODIGO_FUNCIONARIO \"Código\", NOME \"Motorista\"\n"
            "  FROM ZELTA_RH.FUNCIONARIO ORDER BY 2"),
       1, [this] { MotoristaExit(); }},
      {"ID_VIAGEM_TRANSPORTADORA",
       fixo("SELECT ID_VIAGEM_TRANSPORTADORA \"Código\", CODIGO_EMPRESA \"Empresa\",\n"
            "       DATA \"Data\", PLACA_VEICULO \"Placa Veículo\", CODIGO_MOTORISTA \"Motorista\"\n"
            "  FROM ZELTA_VEN.VIAGEM_TRANSPORTADORA ORDER BY 1"),
       1, nullptr},
      {"CODIGO_VEICULO",
       fixo("SELECT DISTINCT SUBSTR(ZELTA_FRO.DESCRICAO_EQUIPAMENTO(CODIGO_EQUIPAMENTO), 1, 30)\n"
            "       \"Descrição\", CODIGO_EQUIPAMENTO \"Código\", NUMERO_PLACA \"Placa\"\n"
            "  FROM ZELTA_FRO.EQUIPAMENTO ORDER BY 2"),
       2, [this] { VeiculoExit(); }},
      {"ID_NATUREZA_CARGA", fixo(kSqlPesquisaNaturezaCarga), 1, [this] { NaturezaCargaExit(); }},
      {"ID_PRECO_FRETE", [this] { return SqlPesquisaPrecoFrete(Lista->Empresa()); }, 1,
       [this] { PrecoFreteExit(); }},
      {"SITUACAO_TRIBUTACAO_ICMS",
       fixo("SELECT DESCRICAO \"Descrição\", CODIGO_SITUACAO_TRIBUTARIA \"Código\"\n"
            "  FROM ZELTA_FIS.SITUACAO_TRIBUTARIA ORDER BY 1"),
       2, [this] { SituacaoTributariaExit(); }},
      {"CODIGO_NATUREZA_OPERACAO",
       fixo("SELECT NOME \"Nome\", CODIGO_NATUREZA_OPERACAO \"Código\"\n"
            "  FROM ZELTA_MAT.NATUREZA_OPERACAO WHERE OPERACAO = 'S' ORDER BY 1"),
       2, nullptr},
  };
  for (const TPesquisaCampo& p : pesquisas_) {
    TDBEdit* e = Edit(p.coluna);
    const std::string coluna = p.coluna;
    TSpeedButton* b =
        controles::Pesquisa(this, e->Parent(), "b_" + coluna, e->Left() + e->Width() + 2,
                            e->Top() + 1);
    b->OnClick = [this, coluna](TObject*) { Pesquisa(coluna); };
    b->SetVisible(e->Visible());
    e->OnKeyDown = [b](TObject*, Word& Key, TShiftState) {
      if (Key == VK_F3) b->Click();
    };
  }
}
