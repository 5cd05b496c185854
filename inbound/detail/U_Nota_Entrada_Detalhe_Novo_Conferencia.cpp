// The conference tab of the inbound-note detail window: the divergences the database found,
// their settling by a justified user or through an approval request, the hand-over of purchase
// divergences to the purchasing console and back, the unlinking of a return bulletin and the
// payment protocol.
#include <initializer_list>
#include <memory>
#include <set>
#include <tuple>

#include "edoc/outputs/ElementosRelatorio.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/forms/U_Login_Confirmacao.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/reports/U_Preview.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "inbound/detail/ConsultasNotaEntradaDetalhe.h"
#include "inbound/detail/U_Consulta_Divergencia_Baixar.h"
#include "inbound/detail/U_Consulta_Divergencia_Detalhe_Novo.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "platform/print/DataSetPipeline.h"
#include "platform/print/Report.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

std::string Txt(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}
double Num(const rtl::Variant& v) {
  if (v.IsNull()) return 0;
  try {
    return v.AsFloat();
  } catch (const std::exception&) {
    return 0;
  }
}

// The note's divergences for the grid "Divergências Nota"; with the console only those the
// purchasing console has not taken.
constexpr const char* kSqlCompraConferencia =
    "SELECT D.TIPO, D.DESCRICAO OCORRENCIA, D.VALOR_A, D.VALOR_B, D.ID_NOTA_ENTRADA_DIVERGENCIA,\n"
    "       CASE WHEN N.SITUACAO IN ('F', 'C', 'R') THEN 'R' ELSE 'P' END SITUACAO,\n"
    "       N.SITUACAO SITUACAO_NOTA\n"
    "  FROM ZELTA_MAT.NOTA_ENTRADA_DIVERGENCIA D\n"
    "  JOIN ZELTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA\n"
    " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND (:CONSOLE <> 1 OR NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_ENTRADA_OCORR_ITEM I\n"
    "         WHERE I.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA))\n"
    " ORDER BY D.ID_NOTA_ENTRADA_DIVERGENCIA";

constexpr const char* kSqlDivergenciaCompra =
    "SELECT D.TIPO, D.DESCRICAO OCORRENCIA, D.VALOR_A, D.VALOR_B, O.ID_NOTA_ENTRADA_OCORRENCIA,\n"
    "       DECODE(O.SITUACAO, 'P', 'Pendente', 'A', 'Aguardando Aprovação', 'R', 'Resolvida',\n"
    "              'Pendente') SITUACAO_OCORRENCIA\n"
    "  FROM ZELTA_MAT.NOTA_ENTRADA_DIVERGENCIA D\n"
    "  JOIN ZELTA_MAT.NOTA_ENTRADA_OCORR_ITEM I\n"
    "    ON I.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA\n"
    "  JOIN ZELTA_MAT.NOTA_ENTRADA_OCORRENCIA O\n"
    "    ON O.ID_NOTA_ENTRADA_OCORRENCIA = I.ID_NOTA_ENTRADA_OCORRENCIA\n"
    " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NVL(O.SITUACAO, 'P') <> 'R'\n"
    " ORDER BY D.ID_NOTA_ENTRADA_DIVERGENCIA";

constexpr const char* kSqlItensOcorrencias =
    "SELECT I.ID_NOTA_ENTRADA_OCORR_ITEM, I.ID_NOTA_ENTRADA_OCORRENCIA, I.JUSTIFICATIVA,\n"
    "       I.USUARIO_CRIACAO, I.DATA_CRIACAO, I.USUARIO_APROVACAO, I.DATA_APROVACAO,\n"
    "       D.DESCRICAO,\n"
    "       DECODE(I.TIPO, 'NO', 'Nota Entrada x Ordem Compra', 'NF', 'Nota Entrada x Físico')\n"
    "         TIPO_DIVERGENCIA,\n"
    "       DECODE(I.SITUACAO, 'P', 'Pendente', 'N', 'Aguardando Aprovação', 'A', 'Aprovada',\n"
    "              'R', 'Reprovada') SITUACAO_ITEM,\n"
    "       C.DESCRICAO DESCRICAO_OCORRENCIA, C.NECESSITA_JUSTIFICATIVA, C.NECESSITA_APROVACAO,\n"
    "       C.OPERACAO,\n"
    "       DECODE(O.SITUACAO, 'P', 'Pendente', 'A', 'Aguardando Aprovação', 'R', 'Resolvida',\n"
    "              'Pendente') SITUACAO_OCORRENCIA\n"
    "  FROM ZELTA_MAT.NOTA_ENTRADA_OCORR_ITEM I\n"
    "  JOIN ZELTA_MAT.NOTA_ENTRADA_OCORRENCIA O\n"
    "    ON O.ID_NOTA_ENTRADA_OCORRENCIA = I.ID_NOTA_ENTRADA_OCORRENCIA\n"
    "  JOIN ZELTA_MAT.NOTA_ENTRADA_DIVERGENCIA D\n"
    "    ON D.ID_NOTA_ENTRADA_DIVERGENCIA = I.ID_NOTA_ENTRADA_DIVERGENCIA\n"
    "  LEFT JOIN ZELTA_MAT.OCORRENCIAS_COMPRAS C ON C.ID_OCORRENCIAS_COMPRAS = I.ID_OCORRENCIAS_COMPRAS\n"
    " WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND O.SITUACAO = 'R'\n"
    " ORDER BY I.ID_NOTA_ENTRADA_OCORRENCIA";

constexpr const char* kSqlDivergenciasRecepcao =
    "SELECT D.SEQUENCIAL_NOTA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA_DIVERGENCIA D\n"
    " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND D.TIPO_DIVERGENCIA = 'RF'";

// The latest request decides: an earlier rejected or approved one no longer speaks for the note.
constexpr const char* kSqlWorkflow =
    "SELECT W.DATA, W.USUARIO,\n"
    "       DECODE(W.SITUACAO, 'R', 'Reprovado', 'A', 'Aprovado', 'V', 'Vistado', 'Pendente')\n"
    "         SITUACAO,\n"
    "       W.JUSTIFICATIVA\n"
    "  FROM ZELTA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW W\n"
    " WHERE W.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    " ORDER BY W.ID_APROVACAO_DIVERG_WORKFLOW DESC";

constexpr const char* kSqlPermissao =
    "SELECT * FROM ZELTA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP\n"
    " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND USUARIO = TRIM(UPPER(:USUARIO))";

// The note's payables other than advances: its own titles without due-date rows, and those its
// due-date rows reach.
constexpr const char* kSqlProtocolo =
    "SELECT T.SEQUENCIAL_TITULO_PAGAR CHAVE, ET.CODIGO_ESPECIE, T.NUMERO_TITULO TITULO,\n"
    "       T.DATA_VENCIMENTO, T.DATA_EMISSAO, T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL,\n"
    "       T.CODIGO_BANCO, T.NUMERO_TITULO_BANCO, ZELTA.FORMATA_CNPJ(F.CGC) CNPJ_FORNECEDOR,\n"
    "       TO_CHAR(F.CODIGO_FORNECEDOR) || ' - ' || F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR,\n"
    "       F.NOME_FANTASIA FANTASIA_FORNECEDOR,\n"
    "       E.ENDERECO || ', ' || E.NUMERO ENDERECO_FORNECEDOR1,\n"
    "       'CEP ' || E.CEP || ' - ' || E.BAIRRO || ' - ' || E.CIDADE || ' - ' || E.UF\n"
    "         ENDERECO_FORNECEDOR2,\n"
    "       N.ESPECIE, N.NOTA_ENTRADA, N.DATA_ENTRADA DATA_ENTRADA_NOTA,\n"
    "       TO_CHAR(C.SEQUENCIAL_CATEGORIA_ENTRADA) || ' - ' || C.DESCRICAO CATEGORIA_NOTA,\n"
    "       T.VALOR VALOR_TITULO, N.VALOR_TOTAL VALOR_NOTA, T.OBSERVACAO,\n"
    "       FV.NOME_VENDEDOR NOME_VENDEDOR_FAV,\n"
    "       CASE WHEN NVL(FV.CODIGO_BANCO, 0) = 0 THEN NULL\n"
    "            ELSE TO_CHAR(FV.CODIGO_BANCO) || ' - ' || B.NOME END BANCO_FAV,\n"
    "       FV.CODIGO_AGENCIA CODIGO_AGENCIA_FAV, FV.DIGITO_AGENCIA DIGITO_AGENCIA_FAV,\n"
    "       FV.CONTA_CORRENTE CONTA_CORRENTE_FORNECEDOR_FAV,\n"
    "       FV.DIGITO_CONTA_CORRENTE DIGITO_CONTA_CORRENTE_FAV\n"
    "  FROM ZELTA_FIN.V_TITULO_PAGAR T\n"
    "  JOIN ZELTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "  LEFT JOIN ZELTA_FIN.ESPECIE_TITULO ET\n"
    "    ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
    "  LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
    "  LEFT JOIN ZELTA_MAT.FORNECEDOR FV\n"
    "    ON FV.CODIGO_FORNECEDOR = NVL(T.CODIGO_FAVORECIDO, T.CODIGO_FORNECEDOR)\n"
    "  LEFT JOIN ZELTA_FIN.BANCO B ON B.CODIGO_BANCO = FV.CODIGO_BANCO\n"
    "  LEFT JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
    "    ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
    " WHERE NVL(T.ORIGEM, '-') <> 'A'\n"
    "   AND ((T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "         AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.VENCIMENTOS_NOTA V\n"
    "                          WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR))\n"
    "     OR T.SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR\n"
    "          FROM ZELTA_MAT.VENCIMENTOS_NOTA V\n"
    "         WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA))\n"
    " ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR";

TcxGrid* GradeConferencia(TForm* dono, TWinControl* pai, const char* nome,
                          TcxGridDBTableView*& view, const char* nomeView, data::TDataSource* ds) {
  auto* g = new TcxGrid(dono);
  g->SetName(nome);
  g->SetParent(pai);
  g->SetAlign(alClient);
  view = new TcxGridDBTableView(dono);
  view->SetName(nomeView);
  view->SetDataSource(ds);
  view->Editing = false;
  g->SetActiveView(view);
  return g;
}

constexpr TColor kCorFocoRecepcao = static_cast<TColor>(6956042);

TcxGridDBColumn* ColunaBanda(TcxGridDBBandedTableView* v, int banda, const char* campo,
                             const char* titulo, int largura = 0) {
  TcxGridDBColumn* c = controles::Coluna(v, campo, titulo, largura);
  c->SetBandIndex(banda);
  c->Alignment = largura == 0 ? taRightJustify : taLeftJustify;
  return c;
}

// Per product what the note, the reception and the other documents hold, in pieces and in
// kilograms; a composite product opens to its components.
void MontaRecepcaoFisica(TF_Nota_Entrada_Detalhe_Novo& j) {
  j.grdRecepcao = new TcxGrid(&j);
  j.grdRecepcao->SetName("grdRecepcao");
  j.grdRecepcao->SetParent(j.grpRecepcaoFisica);
  j.grdRecepcao->SetAlign(alClient);
  auto* v = new TcxGridDBBandedTableView(&j);
  v->SetName("view_RecepcaoFisica");
  v->SetDataSource(j.DS_DivergenciaRecepcaoFisica);
  v->KeyFieldNames = "CODIGO_MATERIAL";
  v->Editing = false;
  j.view_RecepcaoFisica = v;
  j.grdRecepcao->SetActiveView(v);
  int banda = v->AddBand("Produto");
  v->Bands(banda).FixedLeft = true;
  ColunaBanda(v, banda, "PRODUTO", "Produto", 260);
  ColunaBanda(v, banda, "UNIDADE_ENTRADA", "Und", 40);
  ColunaBanda(v, banda, "TOLERANCIA_DESC", "Tolerância", 72)->Alignment = taRightJustify;
  struct TPar {
    const char* banda;
    const char* pecas;
    const char* quilos;
  };
  for (const TPar& p : {TPar{"Nota Fiscal", "QTDE_NOTA", "PESO_NOTA"},
                        TPar{"Recepção", "QTDE_RECEPCAO", "PESO_RECEPCAO"},
                        TPar{"Refaturamento", "QTDE_REFATURAMENTO", "PESO_REFATURAMENTO"},
                        TPar{"Ajus.Entrada(-)", "AJUSTE_ENTRADA_PC", "AJUSTE_ENTRADA"},
                        TPar{"Ajus.Saída(+)", "AJUSTE_SAIDA_PC", "AJUSTE_SAIDA"},
                        TPar{"NF Saída", "QUANTIDADE_SAIDA", "PESO_SAIDA"},
                        TPar{"NF Compl.", "QTDE_NF_COMPLEMENTO", "PESO_NF_COMPLEMENTO"},
                        TPar{"NF Dev.", "QTDE_NF_DEVOLUCAO", "PESO_NF_DEVOLUCAO"},
                        TPar{"Diferença", "DIFERENCA_QTDE", "DIFERENCA_PESO"}}) {
    banda = v->AddBand(p.banda);
    ColunaBanda(v, banda, p.pecas, "Pç");
    ColunaBanda(v, banda, p.quilos, "Kg");
  }
  // The key of the components' level; the product's text already shows it.
  ColunaBanda(v, 0, "CODIGO_MATERIAL", "Código")->SetVisible(false);
  // A weight that went missing is drawn in bold red.
  v->OnCustomDrawCell = [](TcxGridDBTableView* view, TcxGridDBColumn* coluna, bool sel,
                           TCellStyle& st) {
    st.FontColor = clBlack;
    st.FontStyle = 0;
    data::TDataSet* ds = view->DataSet();
    if (coluna && coluna->FieldName == "DIFERENCA_PESO" && ds && ds->Active() && !ds->IsEmpty() &&
        static_cast<std::int64_t>(Num(ds->FieldByName("DIFERENCA_PESO")->Value())) < 0) {
      st.FontColor = clRed;
      st.FontStyle = fsBold;
    }
    if (sel) {
      st.Color = kCorFocoRecepcao;
      st.FontColor = clWhite;
      st.FontStyle = 0;
    }
  };

  auto* det = new TcxGridDBTableView(&j);
  det->SetName("view_RecepcaoFisicaDet");
  det->SetDataSource(j.DS_DivergenciaRecepcaoFisicaDet);
  det->Editing = false;
  j.view_RecepcaoFisicaDet = det;
  // The components' columns stand under the product's, band by band; what a component has
  // no value for is left blank.
  controles::Coluna(det, "PRODUTO", "Produto", 260);
  controles::Coluna(det, "UNIDADE", "Und", 40);
  controles::Coluna(det, "SEM_TOLERANCIA", " ", 72);
  for (auto [campo, titulo] :
       {std::pair{"QTDE_NOTA", "Pç"}, std::pair{"PESO_NOTA", "Kg"},
        std::pair{"QTDE_RECEPCAO", "Pç"}, std::pair{"PESO_RECEPCAO", "Kg"},
        std::pair{"QTDE_REFATURAMENTO", "Pç"}, std::pair{"PESO_REFATURAMENTO", "Kg"},
        std::pair{"QTDE_AJUSTE_ENTRADA", "Pç"}, std::pair{"SEM_PESO_ENTRADA", " "},
        std::pair{"QTDE_AJUSTE_SAIDA", "Pç"}, std::pair{"SEM_PESO_SAIDA", " "},
        std::pair{"SEM_QTDE_NF_SAIDA", " "}, std::pair{"SEM_PESO_NF_SAIDA", " "},
        std::pair{"QTDE_COMPLEMENTO", "Pç"}, std::pair{"PESO_COMPLEMENTO", "Kg"},
        std::pair{"QTDE_DEVOLUCAO", "Pç"}, std::pair{"PESO_DEVOLUCAO", "Kg"}})
    controles::Coluna(det, campo, titulo, 0)->Alignment = taRightJustify;
  // The description is already in the product's text.
  controles::Coluna(det, "DESCRICAO", "Descrição", 200)->SetVisible(false);
  v->SetDetail(det, "CODIGO_MATERIAL", "CODIGO_MATERIAL_PAI");

  auto formatos = [](data::TDataSet& q, std::initializer_list<const char*> campos,
                     const char* formato) {
    for (const char* c : campos)
      if (data::TField* f = q.FindField(c)) f->SetDisplayFormat(formato);
  };
  j.Q_DivergenciaRecepcaoFisica->AfterOpen = [formatos](data::TDataSet& q) {
    formatos(q,
             {"PESO_NOTA", "PESO_RECEPCAO", "PESO_REFATURAMENTO", "PESO_NF_DEVOLUCAO",
              "PESO_NF_COMPLEMENTO", "AJUSTE_ENTRADA", "AJUSTE_SAIDA", "DIFERENCA_PESO"},
             "#,###,###,##0.0000");
    formatos(q, {"PESO_SAIDA"}, "#,###,###,##0.000");
    formatos(q,
             {"QTDE_NOTA", "QTDE_RECEPCAO", "QTDE_REFATURAMENTO", "QTDE_NF_DEVOLUCAO",
              "QTDE_NF_COMPLEMENTO", "DIFERENCA_QTDE", "QUANTIDADE_SAIDA", "AJUSTE_SAIDA_PC",
              "AJUSTE_ENTRADA_PC"},
             "#,###,###,##0.00");
    if (q.AfterScroll) q.AfterScroll(q);
  };
  // How to resolve the difference of the product the clerk is on.
  j.Q_DivergenciaRecepcaoFisica->AfterScroll = [&j](data::TDataSet& q) {
    const bool linha = q.Active() && !q.IsEmpty();
    j.memoComoResolver->SetText(linha ? Txt(q.FieldByName("COMO_RESOLVER")->Value())
                                      : std::string());
  };
  j.Q_DivergenciaRecepcaoFisicaDet->AfterOpen = [&j, formatos](data::TDataSet& q) {
    formatos(q,
             {"PESO_NOTA", "PESO_RECEPCAO", "PESO_REFATURAMENTO", "PESO_DEVOLUCAO",
              "PESO_COMPLEMENTO", "QTDE_AJUSTE_ENTRADA", "QTDE_AJUSTE_SAIDA"},
             "#,###,###,##0.000");
    formatos(q, {"QTDE_NOTA", "QTDE_RECEPCAO", "QTDE_DEVOLUCAO", "QTDE_COMPLEMENTO"},
             "#,###,###,##0.00");
    formatos(q, {"QTDE_REFATURAMENTO"}, "#,###,###,##0");
    // Every product with components shows them open; a row that cannot open is left shut.
    TcxGridDBBandedTableView* m = j.view_RecepcaoFisica;
    for (int r = 0; m->DetailView() && r < m->ViewRowCount(); ++r) {
      try {
        if (!m->DetailRecords(r).empty()) m->SetMasterExpanded(r, true);
      } catch (const std::exception&) {
      }
    }
    data::TDataSet& mestre = *j.Q_DivergenciaRecepcaoFisica;
    if (mestre.Active()) mestre.First();
  };
}

TPanel* PainelConferencia(TForm* dono, TWinControl* pai, const char* nome, TAlign a, int h) {
  auto* p = new TPanel(dono);
  p->SetName(nome);
  p->SetParent(pai);
  p->SetAlign(a);
  p->SetHeight(h);
  p->SetCaption("");
  return p;
}

}  // namespace

// ------------------------------------------------------------------------------ layout

void TF_Nota_Entrada_Detalhe_Novo::MontaConferencia() {
  using controles::Coluna;
  auto consulta = [this](const char* nome, const char* sql) {
    auto* q = Own<data::TQuery>(this, nome, "TQuery", &Database1());
    q->SetSQLText(sql);
    if (data::TParam* p = q->Params().FindParam("SEQUENCIAL_NOTA_ENTRADA"))
      p->SetDataType(data::ftFloat);
    return q;
  };
  auto fonte = [this](const char* nome, data::TQuery* q) {
    auto* ds = Own<data::TDataSource>(this, nome, "TDataSource");
    ds->SetDataSet(q);
    return ds;
  };
  Q_Compra->Close();
  Q_Compra->SetSQLText(kSqlCompraConferencia);
  Q_Compra->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetDataType(data::ftFloat);
  Q_Compra->ParamByName("CONSOLE")->SetDataType(data::ftFloat);
  Q_Compra->BeforeOpen = [this](data::TDataSet&) {
    Q_Compra->ParamByName("CONSOLE")->SetAsFloat(UtilizaConsoleDivergencia());
  };
  DS_Compra = fonte("DS_Compra", Q_Compra);
  Q_DivergenciaCompra = consulta("Q_DivergenciaCompra", kSqlDivergenciaCompra);
  DS_DivergenciaCompra = fonte("DS_DivergenciaCompra", Q_DivergenciaCompra);
  Q_ItensOcorencias = consulta("Q_ItensOcorencias", kSqlItensOcorrencias);
  DS_ItensOcorencias = fonte("DS_ItensOcorencias", Q_ItensOcorencias);
  Q_Divergencias = consulta("Q_Divergencias", kSqlDivergenciasRecepcao);
  qryWorkflow = consulta("qryWorkflow", kSqlWorkflow);
  DS_Workflow = fonte("DS_Workflow", qryWorkflow);
  Q_PermissaoBaixarDivergencias = consulta("Q_PermissaoBaixarDivergencias", kSqlPermissao);
  Q_PermissaoBaixarDivergencias->ParamByName("CODIGO_EMPRESA")->SetDataType(data::ftFloat);
  Q_PermissaoBaixarDivergencias->ParamByName("USUARIO")->SetDataType(data::ftString);
  Q_Protocolo = consulta("Q_Protocolo", kSqlProtocolo);
  DS_BO = fonte("DS_BO", Q_BO);

  // "Divergências Nota": the divergences above, the reception comparison below.
  grdConferencia = GradeConferencia(this, tbsDivergenciaNota, "grdConferencia", view_Conferencia,
                                    "view_Conferencia", DS_Compra);
  grdConferencia->SetAlign(alTop);
  grdConferencia->SetHeight(66);
  Coluna(view_Conferencia, "TIPO", "Tipo", 50);
  Coluna(view_Conferencia, "OCORRENCIA", "Ocorrência", 480);
  Coluna(view_Conferencia, "VALOR_A", "Valor A", 120);
  Coluna(view_Conferencia, "VALOR_B", "Valor B", 120);
  view_Conferencia->OnCustomDrawCell = [](TcxGridDBTableView* v, TcxGridDBColumn*, bool sel,
                                          TCellStyle& st) { PintaLinhaDivergencia(v, sel, st); };
  grpRecepcaoFisica = new TGroupBox(this);
  grpRecepcaoFisica->SetName("grpRecepcaoFisica");
  grpRecepcaoFisica->SetParent(tbsDivergenciaNota);
  grpRecepcaoFisica->SetCaption("Detalhes da Recepção Física");
  grpRecepcaoFisica->SetAlign(alClient);
  MontaRecepcaoFisica(*this);
  // The settling and how to resolve share one strip, leaving the reception its rows.
  TPanel* rodape =
      PainelConferencia(this, tbsDivergenciaNota, "pnlRodapeConferencia", alBottom, 60);
  rodape->SetBevelOuter(bvNone);
  auto* grpResolucao = new TGroupBox(this);
  grpResolucao->SetName("grpResolucao");
  grpResolucao->SetParent(rodape);
  grpResolucao->SetCaption(" Resolução da Divergência ");
  grpResolucao->SetAlign(alRight);
  grpResolucao->SetWidth(500);
  memoComoResolver = new TMemo(this);
  memoComoResolver->SetName("memoComoResolver");
  memoComoResolver->SetParent(grpResolucao);
  memoComoResolver->SetAlign(alClient);
  memoComoResolver->SetReadOnly(true);

  // Who settled the note, or its approval request.
  data::TDataSource* nota = Lista().DS_Nota_Entrada;
  pnlJustificativa = PainelConferencia(this, rodape, "pnlJustificativa", alClient, 56);
  controles::Rotulo(this, pnlJustificativa, "lblDataBaixa", "Data da Baixa", 8, 6, 90);
  controles::Ligado<TDBEdit>(this, pnlJustificativa, "edtDataBaixa", nota,
                             "DATA_BAIXA_DIVERGENCIA", 100, 2, 130)
      ->SetReadOnly(true);
  controles::Rotulo(this, pnlJustificativa, "lblUsuarioBaixa", "Usuário", 240, 6, 56);
  controles::Ligado<TDBEdit>(this, pnlJustificativa, "edtUsuarioBaixa", nota,
                             "USUARIO_BAIXA_DIVERGENCIA", 300, 2, 130)
      ->SetReadOnly(true);
  controles::Rotulo(this, pnlJustificativa, "lblJustificativaBaixa", "Justificativa", 8, 32, 90);
  controles::Ligado<TDBEdit>(this, pnlJustificativa, "edtJustificativaBaixa", nota,
                             "JUSTIFICATIVA_BAIXA_DIVERGEN", 100, 28, 640)
      ->SetReadOnly(true);
  pnlWorkflow = PainelConferencia(this, rodape, "pnlWorkflow", alClient, 56);
  controles::Rotulo(this, pnlWorkflow, "lblDataWorkflow", "Data", 8, 6, 40);
  controles::Ligado<TDBEdit>(this, pnlWorkflow, "edtDataWorkflow", DS_Workflow, "DATA", 50, 2,
                             130)
      ->SetReadOnly(true);
  controles::Rotulo(this, pnlWorkflow, "lblUsuarioWorkflow", "Usuário", 190, 6, 56);
  controles::Ligado<TDBEdit>(this, pnlWorkflow, "edtUsuarioWorkflow", DS_Workflow, "USUARIO", 250,
                             2, 120)
      ->SetReadOnly(true);
  controles::Rotulo(this, pnlWorkflow, "lblSituacaoWorkflow", "Situação", 380, 6, 60);
  controles::Ligado<TDBEdit>(this, pnlWorkflow, "edtSituacaoWorkflow", DS_Workflow, "SITUACAO",
                             444, 2, 110)
      ->SetReadOnly(true);
  controles::Rotulo(this, pnlWorkflow, "lblJustificativaWorkflow", "Justificativa", 8, 32, 90);
  controles::Ligado<TDBEdit>(this, pnlWorkflow, "edtJustificativaWorkflow", DS_Workflow,
                             "JUSTIFICATIVA", 100, 28, 640)
      ->SetReadOnly(true);
  pnlWorkflow->SetVisible(false);

  // "Divergências Compra" and "Divergências Resolvidas", for the console.
  auto* pnCompra = PainelConferencia(this, tbsDivergenciaCompra, "pnDivergenciaCompra", alTop, 30);
  lblIdOcorrencia = controles::Rotulo(this, pnCompra, "lblIdOcorrencia", "ID Ocorrência:", 8, 7, 96);
  lblSituacaoOcorrencia =
      controles::Rotulo(this, pnCompra, "lblSituacaoOcorrencia", "     Situação ", 200, 7, 260);
  b_EnviarAnalise->SetParent(pnCompra);
  b_EnviarAnalise->SetBounds(480, 3, 150, 24);
  grdDivergenciaCompra =
      GradeConferencia(this, tbsDivergenciaCompra, "grdDivergenciaCompra", view_DivergenciaCompra,
                       "view_DivergenciaCompra", DS_DivergenciaCompra);
  Coluna(view_DivergenciaCompra, "TIPO", "Tipo", 50);
  Coluna(view_DivergenciaCompra, "OCORRENCIA", "Ocorrência", 480);
  Coluna(view_DivergenciaCompra, "VALOR_A", "Valor A", 120);
  Coluna(view_DivergenciaCompra, "VALOR_B", "Valor B", 120);
  view_DivergenciaCompra->OnCustomDrawCell =
      [](TcxGridDBTableView* v, TcxGridDBColumn*, bool sel, TCellStyle& st) {
        PintaLinhaDivergencia(v, sel, st);
      };
  Q_DivergenciaCompra->AfterScroll = [this](data::TDataSet& q) {
    const bool vazia = q.IsEmpty();
    lblIdOcorrencia->SetCaption(
        "ID Ocorrência: " +
        (vazia ? std::string() : Txt(q.FieldByName("ID_NOTA_ENTRADA_OCORRENCIA")->Value())));
    lblSituacaoOcorrencia->SetCaption(
        "     Situação " + (vazia ? std::string() : Txt(q.FieldByName("SITUACAO_OCORRENCIA")->Value())));
  };
  grdItensOcorrencias = new TcxGrid(this);
  grdItensOcorrencias->SetName("grdItensOcorrencias");
  grdItensOcorrencias->SetParent(tbsDivergenciaResolvida);
  grdItensOcorrencias->SetAlign(alClient);
  view_ItensOcorrencias = new TcxGridDBBandedTableView(this);
  view_ItensOcorrencias->SetName("view_ItensOcorrencias");
  view_ItensOcorrencias->SetDataSource(DS_ItensOcorencias);
  view_ItensOcorrencias->Editing = false;
  grdItensOcorrencias->SetActiveView(view_ItensOcorrencias);
  {
    TcxGridDBBandedTableView* v = view_ItensOcorrencias;
    int banda = v->AddBand("Divergência");
    // Both texts whole: the clerk reads the divergence from them.
    ColunaBanda(v, banda, "TIPO_DIVERGENCIA", "Tipo")->Alignment = taLeftJustify;
    ColunaBanda(v, banda, "DESCRICAO", "Descrição")->Alignment = taLeftJustify;
    banda = v->AddBand("Ocorrência de Resolução");
    ColunaBanda(v, banda, "ID_NOTA_ENTRADA_OCORRENCIA", "Ocorrência")->Alignment = taLeftJustify;
    ColunaBanda(v, banda, "DESCRICAO_OCORRENCIA", "Descrição", 180);
    ColunaBanda(v, banda, "JUSTIFICATIVA", "Justificativa", 160);
    ColunaBanda(v, banda, "SITUACAO_ITEM", "Situação", 130);
    banda = v->AddBand("Criação");
    ColunaBanda(v, banda, "USUARIO_CRIACAO", "Usuário", 90);
    ColunaBanda(v, banda, "DATA_CRIACAO", "Data", 90);
    banda = v->AddBand("Aprovação");
    ColunaBanda(v, banda, "USUARIO_APROVACAO", "Usuário", 90);
    ColunaBanda(v, banda, "DATA_APROVACAO", "Data", 90);
  }

  // The bulletins the note holds, under the group's buttons.
  grdBO = GradeConferencia(this, GroupBox6, "grdBO", viewBO, "viewBO", DS_BO);
  grdBO->SetAlign(alNone);
  grdBO->SetBounds(8, 44, 176, 48);
  Coluna(viewBO, "ID_BOLETIM_OCORRENCIA_DEV", "B.O.", 70);
  Coluna(viewBO, "SEQUENCIAL_PEDIDO", "Pedido", 90);
  auto* popupBO = new TPopupMenu(this);
  popupBO->SetName("PopupBO");
  NewItem(this, popupBO->Items(), "MenuItem10", "Adiciona", 0,
          [this](TObject* s) { SpeedButton8Click(s); });
  MenuItem11 = NewItem(this, popupBO->Items(), "MenuItem11", "Exclui", 0,
                       [this](TObject* s) { SpeedButton9Click(s); });
  grdBO->SetPopupMenu(popupBO);
  SpeedButton8->SetHint("Adiciona registro ");
  SpeedButton9->SetHint("Exclui registro ");

  b_baixar->SetCaption("&Baixar Divergências");
  b_reabrir->SetCaption("Rea&brir Divergências");
  b_baixar->OnClick = [this](TObject* s) { b_baixarClick(s); };
  b_reabrir->OnClick = [this](TObject* s) { b_reabrirClick(s); };
  b_EnviarAnalise->OnClick = [this](TObject* s) { b_EnviarAnaliseClick(s); };
  btnProtocolo->OnClick = [this](TObject* s) { btnProtocoloClick(s); };
  SpeedButton8->OnClick = [this](TObject* s) { SpeedButton8Click(s); };
  SpeedButton9->OnClick = [this](TObject* s) { SpeedButton9Click(s); };
  BaixarDivergencias1->OnClick = [this](TObject* s) { b_baixarClick(s); };
  ReabrirDivergencias1->OnClick = [this](TObject* s) { b_reabrirClick(s); };
  Protocolo1->OnClick = [this](TObject* s) { btnProtocoloClick(s); };
  pgcConferencia->OnChange = [this](TObject* s) { pgcConferenciaChange(s); };

  // The reception link of the header.
  DBEdit16 = Find<TDBEdit>("DBEditRecepcao");
  SpeedButton7 = controles::Pesquisa(this, PnRecepcao, "SpeedButton7", 212, 8);
  SpeedButton7->OnClick = [this](TObject* s) { SpeedButton7Click(s); };
  DBEdit16->OnExit = [this](TObject* s) { DBEdit16Exit(s); };
  DBEdit16->OnKeyDown = [this](TObject* s, Word& k, TShiftState) {
    if (k == VK_F3) SpeedButton7Click(s);
  };

  F_Consulta_Divergencia = vcl::Create<TF_Consulta_Divergencia_Detalhe_Novo>(this);
  // A closing that left divergences or warnings shows them here.
  AbreConsultaDivergencia = [this](double nota) { F_Consulta_Divergencia->Mostra(nota); };
}

// ----------------------------------------------------------------------------- settings

int TF_Nota_Entrada_Detalhe_Novo::FormaBaixarDivergencia() const {
  if (!MainTable) return 0;
  return static_cast<int>(Num(BuscaValor("ZELTA_MAT.NOTA_ENTRADA_PARAMETROS",
                                         "FORMA_BAIXAR_DIVERGENCIA", "CODIGO_EMPRESA",
                                         MainTable->FieldByName("CODIGO_EMPRESA")->Value())));
}

int TF_Nota_Entrada_Detalhe_Novo::UtilizaConsoleDivergencia() const {
  if (!MainTable) return 0;
  return static_cast<int>(Num(BuscaValor("ZELTA_MAT.NOTA_ENTRADA_PARAMETROS",
                                         "UTILIZA_CONSOLE_DIVERGENCIA", "CODIGO_EMPRESA",
                                         MainTable->FieldByName("CODIGO_EMPRESA")->Value())));
}

// ---------------------------------------------------------------------------- pages

void TF_Nota_Entrada_Detalhe_Novo::pgcConferenciaChange(TObject*) {
  const bool console = UtilizaConsoleDivergencia() == 1;
  tbsDivergenciaCompra->SetTabVisible(console);
  tbsDivergenciaResolvida->SetTabVisible(console);
  TTabSheet* pagina = pgcConferencia->ActivePage();
  if (!console || pagina == tbsDivergenciaNota) {
    ReabreDaNota(*Q_Compra);
    return;
  }
  if (pagina == tbsDivergenciaCompra) {
    ReabreDaNota(*Q_DivergenciaCompra);
    if (Q_DivergenciaCompra->AfterScroll) Q_DivergenciaCompra->AfterScroll(*Q_DivergenciaCompra);
    b_EnviarAnalise->SetEnabled(!Q_DivergenciaCompra->IsEmpty());
    b_EnviarAnalise->SetCaption(Situacao() == "O" ? "Desfazer Envio" : "Enviar para Análise");
  } else if (pagina == tbsDivergenciaResolvida) {
    ReabreDaNota(*Q_ItensOcorencias);
    view_ItensOcorrencias->FullExpand();
  }
}

// ------------------------------------------------------------------------------ settling

void TF_Nota_Entrada_Detalhe_Novo::b_baixarClick(TObject*) {
  if (!b_baixar->Enabled() && !BaixarDivergencias1->Enabled()) return;
  data::TQuery& nota = *MainTable;
  // 1.
  EnviaWebHooks = "N";
  // 2.
  ReabreDaNota(*Q_Divergencias);
  if (!Q_Divergencias->IsEmpty() && Num(LeConfiguracao("VERSAO_CONTROLE_ESTOQUE")) == 2) {
    MessageDlg("Não é possível baixar divergências do tipo Recepção Física.", mtWarning, {mbOK});
    rtl::Abort();
  }
  // 3. A typed login of an allowed user.
  const rtl::Variant empresa = nota.FieldByName("CODIGO_EMPRESA")->Value();
  if (Num(BuscaValor("ZELTA_MAT.PARAMETRO_MATERIAIS", "PERMITE_BAIXAR_DIVERGENCIA_NE",
                     "CODIGO_EMPRESA", empresa)) == 1) {
    std::unique_ptr<TF_Login_Confirmacao> login(vcl::Create<TF_Login_Confirmacao>(nullptr));
    login->ShowModal();
    if (!login->conectou) rtl::Abort();
    Q_PermissaoBaixarDivergencias->Close();
    Q_PermissaoBaixarDivergencias->ParamByName("CODIGO_EMPRESA")->SetValue(empresa);
    Q_PermissaoBaixarDivergencias->ParamByName("USUARIO")->SetAsString(login->Usuario->Text());
    Q_PermissaoBaixarDivergencias->Open();
    const bool permitido = !Q_PermissaoBaixarDivergencias->IsEmpty();
    Q_PermissaoBaixarDivergencias->Close();
    if (!permitido) {
      MessageDlg(
          "ATENÇÃO! Usuário sem permissão para Baixar Divergência!\rVerifique em Parâmetros de "
          "Materiais, aba Compras, sub-aba Usuários!",
          mtWarning, {mbOK});
      rtl::Abort();
    }
  }
  // 4.
  if (FormaBaixarDivergencia() != 0) {
    verificaAdvertencia();
    verificaWorkflow();
    return;
  }
  verificaAdvertenciaObrigatoria();
  std::unique_ptr<TF_Consulta_Divergencia_Baixar> dialogo(
      vcl::Create<TF_Consulta_Divergencia_Baixar>(nullptr));
  if (dialogo->ShowModal() == mrOk) {
    data::TQuery servidor(&Database1());
    servidor.SetSQLText("SELECT USER, SYSDATE FROM DUAL");
    servidor.Open();
    if (!nota.Editing()) nota.Edit();
    nota.FieldByName("USUARIO_BAIXA_DIVERGENCIA")->SetValue(servidor.Fields()[0]->Value());
    nota.FieldByName("DATA_BAIXA_DIVERGENCIA")->SetValue(servidor.Fields()[1]->Value());
    nota.FieldByName("JUSTIFICATIVA_BAIXA_DIVERGEN")->SetAsString(dialogo->Memo1->Text());
    nota.FieldByName("DESCRICAO_SITUACAO")->SetAsString("FECHADA");
    nota.FieldByName("SITUACAO")->SetAsString("F");
    EnviaWebHooks = "S";
    Tipo_Operacao = "I";
    // The advances left over are settled with the note, as a closing would.
    if (V_Ressarcimento_Automatico != "N" && !V_Ressarcimento_Automatico.empty())
      CalculaRessarcimento();
    if (nota.State() == data::dsEdit || nota.State() == data::dsInsert) {
      Grava();
      if (!nota.Editing()) nota.Edit();
    }
  }
  dialogo.reset();
  const std::string s = Situacao();
  ativaDesativaTela(s != "F" && s != "C" && s != "R");
}

void TF_Nota_Entrada_Detalhe_Novo::verificaAdvertenciaObrigatoria() {
  ExecutaGeracao("BEGIN ZELTA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA(:SEQUENCIAL_NOTA); END;",
                 SequencialNota());
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA_DIVERGENCIA"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND TIPO = 'O'");
  q.ParamByName("N")->SetAsFloat(SequencialNota());
  q.Open();
  if (q.Fields()[0]->AsInteger() > 0) {
    MessageDlg("É necessário resolver todas as divergências do tipo \"Obrigatório!\"",
               mtInformation, {mbOK});
    rtl::Abort();
  }
}

void TF_Nota_Entrada_Detalhe_Novo::verificaAdvertencia() {
  ExecutaGeracao("BEGIN ZELTA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA(:SEQUENCIAL_NOTA); END;",
                 SequencialNota());
  auto conta = [this](const char* tipo) {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA_DIVERGENCIA"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND TIPO = :T");
    q.ParamByName("N")->SetAsFloat(SequencialNota());
    q.ParamByName("T")->SetAsString(tipo);
    q.Open();
    return q.Fields()[0]->AsInteger();
  };
  if (conta("O") > 0) {
    MessageDlg(
        "Para baixar divergências pelo workflow é necessário resolver todas as divergências do "
        "tipo \"Obrigatório!\"",
        mtInformation, {mbOK});
    rtl::Abort();
  }
  if (conta("A") == 0) return;
  std::unique_ptr<TF_Consulta_Divergencia_Baixar> dialogo(
      vcl::Create<TF_Consulta_Divergencia_Baixar>(nullptr));
  if (dialogo->ShowModal() != mrOk) return;
  data::TQuery& nota = *MainTable;
  if (!nota.Editing()) nota.Edit();
  nota.FieldByName("JUSTIFICATIVA_BAIXA_DIVERGEN")->SetAsString(dialogo->Memo1->Text());
  data::TQuery ins(&Database1());
  ins.SetSQLText(
      "INSERT INTO ZELTA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW (ID_APROVACAO_DIVERG_WORKFLOW,"
      " SEQUENCIAL_NOTA_ENTRADA, DATA, USUARIO, SITUACAO)"
      " VALUES (ZELTA_MAT.SQ_APROVACAO_DIVERG_WORKFLOW.NEXTVAL, :N, SYSDATE, USER, 'P')");
  ins.ParamByName("N")->SetAsFloat(SequencialNota());
  // The request and the justification go in one save: a refused save leaves no request.
  const bool propria = !Database1().InTransaction();
  if (propria) Database1().StartTransaction();
  try {
    ins.ExecSQL();
    if (nota.State() == data::dsEdit || nota.State() == data::dsInsert) {
      Grava();
      if (!nota.Editing()) nota.Edit();
    }
    if (propria && Database1().InTransaction()) Database1().Commit();
  } catch (...) {
    if (propria && Database1().InTransaction()) Database1().Rollback();
    throw;
  }
}

void TF_Nota_Entrada_Detalhe_Novo::b_reabrirClick(TObject*) {
  if (!b_reabrir->Enabled() && !ReabrirDivergencias1->Enabled()) return;
  ExecutaGeracao("BEGIN ZELTA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA(:SEQUENCIAL_NOTA); END;",
                 SequencialNota());
  verificaWorkflow();
}

void TF_Nota_Entrada_Detalhe_Novo::verificaWorkflow() {
  if (!MainTable || !MainTable->Active()) return;
  // 1.
  if (FormaBaixarDivergencia() == 0) {
    b_reabrir->SetEnabled(false);
    b_reabrir->SetVisible(false);
    ReabrirDivergencias1->SetEnabled(false);
    pnlJustificativa->SetVisible(true);
    pnlWorkflow->SetVisible(false);
    // The editing rules read the reopening button, which the tab's enabling switched back on:
    // with it off for good, a note with warnings can be settled.
    b_baixar->SetEnabled(Situacao() == "V");
    return;
  }
  // 2.
  b_reabrir->SetVisible(true);
  pnlJustificativa->SetVisible(false);
  pnlWorkflow->SetVisible(true);
  ReabreDaNota(*qryWorkflow);
  // 3.
  if (b_conferir_nota->Caption() != "&Fechar Nota") {
    b_reabrir->SetEnabled(false);
    return;
  }
  // 4.
  const std::string pedido =
      qryWorkflow->IsEmpty() ? std::string() : Txt(qryWorkflow->FieldByName("SITUACAO")->Value());
  if (pedido == "Aprovado") return;
  const bool trava = pedido == "Pendente" || pedido == "Vistado";
  const std::set<TControl*> conferencia{b_baixar, b_reabrir, b_EnviarAnalise};
  const std::set<TControl*> barra{B_Novo, B_Grava, B_Sair};
  if (trava) {
    FecharNota1->SetEnabled(false);
    BaixarDivergencias1->SetEnabled(false);
    ReabrirDivergencias1->SetEnabled(true);
    for (TComponent* c : ComponentList()) {
      auto* ctl = dynamic_cast<TControl*>(c);
      if (!ctl) continue;
      const bool edicao = dynamic_cast<TCustomEdit*>(c) || dynamic_cast<TDBLookupComboBox*>(c) ||
                          dynamic_cast<TCustomComboBox*>(c) || dynamic_cast<TDBDateEdit*>(c);
      const bool botao = dynamic_cast<TSpeedButton*>(c) != nullptr;
      const bool radio = dynamic_cast<TDBRadioGroup*>(c) != nullptr;
      if (!edicao && !botao && !radio) continue;
      if (barra.count(ctl) || ctl == b_reabrir) {
        ctl->SetEnabled(true);
        continue;
      }
      if (ctl->Enabled()) {
        ctl->SetEnabled(false);
        travadosWorkflow_.insert(ctl);
      }
      if (edicao)
        if (auto* w = dynamic_cast<TWinControl*>(c)) w->SetColor(kCorSomenteLeitura);
    }
    return;
  }
  // "Reprovado" or no request: the note can be corrected.
  FecharNota1->SetEnabled(true);
  BaixarDivergencias1->SetEnabled(true);
  ReabrirDivergencias1->SetEnabled(false);
  data::TQuery& nota = *MainTable;
  const bool inserindo = nota.State() == data::dsInsert;
  const std::set<std::string> ficam{"CODIGO_EMPRESA",   "SEQUENCIAL_CATEGORIA_ENTRADA",
                                    "FRETE",            "CODIGO_INDICE",
                                    "CGC_FORNECEDOR",   "CODIGO_FORNECEDOR",
                                    "SUBSTITUICAO_ICMS"};
  const std::set<std::string> fechados{"NOTA_ENTRADA",          "DOCUMENTO", "NUMERO_COMPLEMENTO",
                                       "ID_PROPRIEDADE_RURAL", "ESPECIE",   "SERIE"};
  for (TComponent* c : ComponentList()) {
    auto* ctl = dynamic_cast<TControl*>(c);
    if (!ctl) continue;
    if (auto* e = dynamic_cast<TDBEdit*>(c)) {
      const std::string campo = e->DataField();
      if (inserindo && (campo == "CGC_FORNECEDOR" || campo == "CODIGO_FORNECEDOR")) {
        e->SetEnabled(true);
        e->SetColor(kCorEditavel);
      } else if (fechados.count(campo)) {
        e->SetEnabled(false);
        e->SetColor(kCorSomenteLeitura);
      } else if (!ficam.count(campo) && (e->Enabled() || travadosWorkflow_.count(e))) {
        e->SetEnabled(true);
        e->SetColor(kCorEditavel);
      }
    } else if (auto* d = dynamic_cast<TDBDateEdit*>(c)) {
      const std::string campo = d->DataField();
      if (campo == "DATA_ENTRADA" || campo == "DATA_EMISSAO") {
        d->SetEnabled(inserindo);
        d->SetColor(inserindo ? kCorEditavel : kCorSomenteLeitura);
      } else if (travadosWorkflow_.count(d)) {
        d->SetEnabled(true);
        d->SetColor(kCorEditavel);
      }
    } else if (travadosWorkflow_.count(ctl)) {
      ctl->SetEnabled(true);
      if (auto* w = dynamic_cast<TWinControl*>(c); w && (dynamic_cast<TCustomEdit*>(c) ||
                                                         dynamic_cast<TCustomComboBox*>(c)))
        w->SetColor(kCorEditavel);
    }
  }
  travadosWorkflow_.clear();
  for (TControl* b : conferencia) b->SetEnabled(true);
  b_reabrir->SetEnabled(false);
  const std::string s = Situacao();
  b_baixar->SetEnabled(s == "D" || (s == "V" && !inserindo));
  ExibeChaveAcesso();
}

// ------------------------------------------------------------------------------ analysis

void TF_Nota_Entrada_Detalhe_Novo::RecarregaNota() {
  data::TQuery& nota = *MainTable;
  const double chave = SequencialNota();
  if (nota.Editing()) nota.Cancel();
  nota.DisableControls();
  try {
    nota.Close();
    nota.Open();
    nota.Locate("SEQUENCIAL_NOTA_ENTRADA", rtl::Variant(chave));
  } catch (...) {
    nota.EnableControls();
    throw;
  }
  nota.EnableControls();
}

void TF_Nota_Entrada_Detalhe_Novo::b_EnviarAnaliseClick(TObject*) {
  if (!b_EnviarAnalise->Enabled()) return;
  const double chave = SequencialNota();
  const std::string lida = Situacao();
  auto atualiza = [&](const char* sql) {
    data::TQuery u(&Database1());
    u.SetSQLText(sql);
    u.ParamByName("id_nota_entrada")->SetAsFloat(chave);
    u.ParamByName("situacao_lida")->SetAsString(lida);
    const bool propria = !Database1().InTransaction();
    if (propria) Database1().StartTransaction();
    try {
      u.ExecSQL();
      if (u.RowsAffected() == 0) {
        if (propria) Database1().Rollback();
        MessageDlg("A nota foi alterada por outro usuário. Feche a tela e abra a nota novamente.",
                   mtWarning, {mbOK});
        rtl::Abort();
      }
      if (propria) Database1().Commit();
    } catch (const rtl::EAbort&) {
      throw;
    } catch (...) {
      if (propria && Database1().InTransaction()) Database1().Rollback();
      throw;
    }
  };
  if (b_EnviarAnalise->Caption() == "Enviar para Análise") {
    if (MessageDlg("Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?",
                   mtConfirmation, {mbYes, mbNo}) != mrYes)
      rtl::Abort();
    // The situation read is the one sent: a note another clerk changed meanwhile is refused.
    atualiza(
        "update ZELTA_MAT.NOTA_ENTRADA set SITUACAO_ANTERIOR = SITUACAO, SITUACAO = 'O'"
        " where sequencial_nota_entrada = :id_nota_entrada AND SITUACAO = :situacao_lida");
    b_EnviarAnalise->SetCaption("Desfazer Envio");
    RecarregaNota();
    habilitaTelaAnalise(false);
  } else {
    if (MessageDlg(
            "Deseja \"desfazer\" o envio das divergências da Nota Fiscal de Entrada para Análise?",
            mtConfirmation, {mbYes, mbNo}) != mrYes)
      rtl::Abort();
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA_DIVERGENCIA"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND NVL(SITUACAO, 'P') <> 'P'");
    q.ParamByName("N")->SetAsFloat(chave);
    q.Open();
    if (q.Fields()[0]->AsInteger() > 0) {
      MessageDlg(
          "É necessário desfazer a Resolução no Console de Divergências Compras Suprimentos "
          "antes de Desfazer o Envio!",
          mtError, {mbOK});
      rtl::Abort();
    }
    atualiza(
        "update ZELTA_MAT.NOTA_ENTRADA set SITUACAO = SITUACAO_ANTERIOR, SITUACAO_ANTERIOR = ''"
        " where sequencial_nota_entrada = :id_nota_entrada AND SITUACAO = :situacao_lida");
    b_EnviarAnalise->SetCaption("Enviar para Análise");
    RecarregaNota();
    habilitaTelaAnalise(true);
    MainTable->Edit();
    ativaDesativaTela(true);
  }
  b_conferir_nota->SetCaption("&Fechar Nota");
  FecharNota1->SetCaption("Fechar Nota");
}

// ------------------------------------------------------------------------------ protocol

void TF_Nota_Entrada_Detalhe_Novo::btnProtocoloClick(TObject*) {
  if (!btnProtocolo->Enabled() && !Protocolo1->Enabled()) return;
  ReabreDaNota(*Q_Protocolo);
  if (Q_Protocolo->IsEmpty()) {
    MessageDlg("Não existe Protocolo a ser impresso!", mtWarning, {mbOK});
    return;
  }
  // Number formats by the company's country (5860 prints Paraguay's document numbers). The
  // title's number is text: one made of digits only takes the format as a number would.
  const rtl::Variant pais = LeConfiguracao("CODIGO_PAIS_EMPRESA");
  if (!pais.IsNull()) {
    const bool paraguai = Num(pais) == 5860;
    if (paraguai) Q_Protocolo->FieldByName("NOTA_ENTRADA")->SetDisplayFormat("000-###-#######;0;_");
    const std::string formato = paraguai ? "000-###-#######-#;0;" : "#;0;";
    Q_Protocolo->FieldByName("TITULO")->OnGetText = [formato](data::TField&, std::string& t,
                                                              bool exibe) {
      if (exibe && !t.empty() && t.size() <= 15 &&
          t.find_first_not_of("0123456789") == std::string::npos)
        t = rtl::FormatFloat(formato, rtl::StrToFloat(t));
    };
  }
  for (const char* c : {"VALOR_TITULO", "VALOR_NOTA"})
    Q_Protocolo->FieldByName(c)->SetDisplayFormat("#,##0.00");

  print::TDataSetPipeline titulos(*Q_Protocolo);
  print::TReport ppProtocolo;
  ppProtocolo.Title = "Protocolo de Pagamento";
  ppProtocolo.Margin = 6.35;
  ppProtocolo.Pipeline = &titulos;
  print::TReportBand& d = ppProtocolo.Detail;
  d.Height = 134;
  using saidas::Dado;
  using saidas::Linha;
  using saidas::Rotulo;
  d.Add(Rotulo("lblTitulo", "Protocolo de Pagamento", 0, 2, 196, 8, 14, true,
               print::TAlinhamento::Centro));
  struct TLinha {
    const char* nome;
    const char* texto;
    const char* field;
    double x, y;
    double largura = 0;  // of the value; 0 takes the column's
  };
  auto linhas = [&d](std::initializer_list<TLinha> l, double rotulo, double dado,
                     const char* prefixo) {
    for (const TLinha& c : l) {
      d.Add(Rotulo(c.nome, c.texto, c.x, c.y, rotulo, 5, 9, true));
      print::TReportElement e =
          Dado(c.field, c.x + rotulo + 1, c.y, c.largura > 0 ? c.largura : dado, 5, 9);
      e.Name = std::string(prefixo) + c.field;
      d.Add(e);
    }
  };
  linhas({{"lblVencimento", "Vencimento:", "DATA_VENCIMENTO", 0, 12},
          {"lblEmissao", "Emissão:", "DATA_EMISSAO", 100, 12},
          {"lblCNPJ", "CNPJ:", "CNPJ_FORNECEDOR", 0, 18},
          {"lblChave", "Chave:", "CHAVE", 100, 18},
          {"lblFornecedor", "Fornecedor:", "RAZAO_SOCIAL_FORNECEDOR", 0, 24, 165}},
         28, 67, "");
  // The supplier's trade name and address under its legal name.
  for (auto [campo, y] : {std::pair{"FANTASIA_FORNECEDOR", 29.5}, std::pair{"ENDERECO_FORNECEDOR1", 35.0},
                          std::pair{"ENDERECO_FORNECEDOR2", 40.5}})
    d.Add(Dado(campo, 29, y, 165, 5, 9));
  linhas({{"lblEmpresa", "Empresa:", "CODIGO_EMPRESA", 0, 47},
          {"lblEmpresaLocal", "Empresa Local", "CODIGO_EMPRESA_LOCAL", 100, 47},
          {"lblBanco", "Banco:", "CODIGO_BANCO", 0, 53},
          {"lblNumeroBoleto", "Número Boleto:", "NUMERO_TITULO_BANCO", 100, 53},
          {"lblNotaEntrada", "Nota Entrada:", "NOTA_ENTRADA", 0, 59, 40},
          {"lblDataEntrada", "Data Entrada:", "DATA_ENTRADA_NOTA", 100, 59},
          {"lblCategoria", "Categoria:", "CATEGORIA_NOTA", 0, 65, 165},
          {"lblValorNota", "Valor Nota:", "VALOR_NOTA", 0, 71},
          {"lblTituloNumero", "Título:", "TITULO", 100, 71, 45},
          {"lblValorTitulo", "Valor Título:", "VALOR_TITULO", 100, 77}},
         28, 67, "");
  // The note's species beside its number, the title's beside its own.
  d.Add(Dado("ESPECIE", 70, 59, 26, 5, 9));
  d.Add(Dado("CODIGO_ESPECIE", 175, 71, 21, 5, 9));
  // The payee's seller, printed only when the payee names one.
  linhas({{"lblVend_Vendedor", "Vendedor:", "NOME_VENDEDOR_FAV", 0, 77}}, 28, 67, "Vend_");
  d.Add(Rotulo("lblObservacoes", "Observações", 0, 84, 60, 5, 9, true));
  d.Add(saidas::Moldura(0, 89, 196, 13));
  d.Add(Dado("OBSERVACAO", 1, 90, 194, 11, 9));
  // The payee's bank, printed only when the payee has one.
  linhas({{"lblFav_Banco", "Banco:", "BANCO_FAV", 0, 104, 170},
          {"lblFav_Agencia", "Agência:", "CODIGO_AGENCIA_FAV", 0, 110},
          {"lblFav_DigitoAgencia", "Dígito:", "DIGITO_AGENCIA_FAV", 60, 110},
          {"lblFav_Conta", "Conta:", "CONTA_CORRENTE_FORNECEDOR_FAV", 100, 110},
          {"lblFav_DigitoConta", "Dígito:", "DIGITO_CONTA_CORRENTE_FAV", 160, 110}},
         16, 36, "Fav_");
  for (auto [nome, texto, x] : {std::tuple{"lblRecepcao", "Recepção", 0.0},
                                std::tuple{"lblConferencia", "Conferência", 68.0},
                                std::tuple{"lblAutorizacao", "Autorização", 136.0}}) {
    d.Add(Linha(x, 124, 58));
    d.Add(Rotulo(nome, texto, x, 125, 58, 5, 9, false, print::TAlinhamento::Centro));
  }
  print::TReportElement separador = Linha(0, 132, 196);
  separador.Name = "linSeparador";
  d.Add(separador);
  int impressos = 0;
  d.BeforePrint = [this, &impressos](print::TReportBand& b) {
    ++impressos;
    // Two protocols share a page: the second one needs no cutting line below it.
    b.Find("linSeparador")->Visible = impressos % 2 != 0;
    auto preenchido = [this](const char* campo) {
      return !Txt(Q_Protocolo->FieldByName(campo)->Value()).empty();
    };
    const bool banco = preenchido("BANCO_FAV");
    const bool vendedor = preenchido("NOME_VENDEDOR_FAV");
    for (print::TReportElement& e : b.Elements) {
      if (e.Name.find("Fav_") != std::string::npos) e.Visible = banco;
      if (e.Name.find("Vend_") != std::string::npos) e.Visible = vendedor;
    }
  };
  VisualizaRelatorio(ppProtocolo);
  Q_Protocolo->Close();
}

// -------------------------------------------------------------------- bulletin unlinking

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton9Click(TObject*) {
  if (!SpeedButton9->Enabled()) return;
  if (!Q_BO->Active() || Q_BO->IsEmpty()) return;
  const rtl::Variant boletim = Q_BO->FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->Value();
  const bool atualiza = v_atualiza_boletim != 0;
  if (MessageDlg("Deseja excluir o registro selecionado?", mtConfirmation, {mbYes, mbNo}) ==
      mrYes) {
    auto executa = [&](const std::string& sql, bool comNota) {
      data::TQuery u(&Database1());
      u.SetSQLText(sql);
      u.ParamByName("ID_BOLETIM_OCORRENCIA_DEV")->SetValue(boletim);
      if (comNota) u.ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(SequencialNota());
      u.ExecSQL();
    };
    try {
      executa(std::string("UPDATE ZELTA_VEN.BOLETIM_OCORRENCIA_DEV SET SEQUENCIAL_NOTA_ENTRADA = "
                          "NULL") +
                  (atualiza ? " ,NOTA_ENTRADA = 0" : "") +
                  " WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV",
              false);
      PreencherDados(false, Num(boletim));
    } catch (const std::exception& e) {
      try {
        executa(std::string("UPDATE ZELTA_VEN.BOLETIM_OCORRENCIA_DEV SET SEQUENCIAL_NOTA_ENTRADA = "
                            ":SEQUENCIAL_NOTA_ENTRADA") +
                    (atualiza ? " ,NOTA_ENTRADA = 1" : "") +
                    " WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV",
                true);
      } catch (const std::exception&) {
        // The link could not be put back either; the message below still says what failed.
      }
      ReabreDaNota(*Q_BO);
      MessageDlg(std::string("Problemas ao excluir o B.O.! ") + e.what(), mtError, {mbOK});
      return;
    }
  }
  ReabreDaNota(*Q_BO);
  AjustaRegraFinanceiraBoletins();
}

// ------------------------------------------------------------------------ reception link

namespace {

// A reception no note took by its number and series; `livre` also asks that no note holds it.
std::string RecepcaoDisponivel(bool livre) {
  std::string sql =
      " R.CODIGO_EMPRESA = :EMPRESA AND R.ID_ENTIDADE = :ENTIDADE"
      " AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_ENTRADA N"
      "                  WHERE N.NOTA_ENTRADA = R.NUMERO_NOTA_ENTRADA AND N.SERIE = R.SERIE)";
  if (livre)
    sql +=
        " AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_ENTRADA N"
        "                  WHERE N.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO)";
  return sql;
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton7Click(TObject*) {
  if (!SpeedButton7->Enabled() || !Editando()) return;
  data::TQuery& nota = *MainTable;
  const rtl::Variant entidade = BuscaValor("ZELTA_MAT.FORNECEDOR", "ID_ENTIDADE",
                                           "CODIGO_FORNECEDOR",
                                           nota.FieldByName("CODIGO_FORNECEDOR")->Value());
  data::TParams p;
  p.CreateParam(data::ftFloat, "EMPRESA", data::ptInput)
      ->SetValue(nota.FieldByName("CODIGO_EMPRESA")->Value());
  p.CreateParam(data::ftFloat, "ENTIDADE", data::ptInput)->SetValue(entidade);
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  const rtl::Variant escolhida = F_PesquisaGlobal5->Open(
      "SELECT R.ID_RECEPCAO_PRODUTO \"Código Recepção\", R.DATA_RECEPCAO \"Data\","
      " R.NUMERO_ROMANEIO \"Nº Romaneio\" FROM ZELTA_VEN.RECEPCAO_PRODUTO R WHERE" +
          RecepcaoDisponivel(true),
      p, 1, 1, 3, pgWordSearch, "");
  if (escolhida.IsNull()) return;
  nota.FieldByName("ID_RECEPCAO_PRODUTO")->SetValue(escolhida);
  DBEdit16Exit(DBEdit16);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit16Exit(TObject*) {
  if (!Editando()) return;
  data::TQuery& nota = *MainTable;
  data::TField* campo = nota.FieldByName("ID_RECEPCAO_PRODUTO");
  if (campo->IsNull()) return;
  // An unchanged reception of a note being altered is its own: only a new or changed one must
  // be free.
  const bool livre = nota.State() == data::dsInsert ||
                     Num(campo->OldValue()) != Num(campo->Value());
  data::TQuery q(&Database1());
  q.SetSQLText("SELECT R.ID_RECEPCAO_PRODUTO FROM ZELTA_VEN.RECEPCAO_PRODUTO R"
               " WHERE R.ID_RECEPCAO_PRODUTO = :RECEPCAO AND" +
               RecepcaoDisponivel(livre));
  q.ParamByName("RECEPCAO")->SetAsFloat(Num(campo->Value()));
  q.ParamByName("EMPRESA")->SetValue(nota.FieldByName("CODIGO_EMPRESA")->Value());
  q.ParamByName("ENTIDADE")->SetValue(BuscaValor("ZELTA_MAT.FORNECEDOR", "ID_ENTIDADE",
                                                 "CODIGO_FORNECEDOR",
                                                 nota.FieldByName("CODIGO_FORNECEDOR")->Value()));
  q.Open();
  if (!q.IsEmpty()) return;
  MessageDlg("Recepção do Produto não informada no Sistema!", mtWarning, {mbOK});
  campo->Clear();
  if (DBEdit16->CanFocus()) DBEdit16->SetFocus();
  rtl::Abort();
}

// ------------------------------------------------------------ the reception's components

void TF_Nota_Entrada_Detalhe_Novo::PreparaComponentesRecepcao() {
  data::TDatabase& db = Database1();
  data::TQuery produtos(&db);
  produtos.SetSQLText(
      "SELECT DISTINCT P.SEQUENCIAL_PRODUTO FROM ZELTA_MAT.ITEM_ENTRADA IE"
      "  JOIN ZELTA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = IE.CODIGO_MATERIAL"
      " WHERE IE.SEQUENCIAL_NOTA_ENTRADA = :N ORDER BY P.SEQUENCIAL_PRODUTO");
  produtos.ParamByName("N")->SetAsFloat(SequencialNota());
  // The main material of a pair is an item's own product's: a composite of the note.
  std::set<std::pair<double, double>> pares;
  for (produtos.Open(); !produtos.Eof(); produtos.Next()) {
    data::TQuery c(&db);
    c.SetSQLText(notaentrada::kSqlComposicaoProduto);
    c.ParamByName("P_SEQUENCIAL_PRODUTO")->SetAsFloat(Num(produtos.Fields()[0]->Value()));
    for (c.Open(); !c.Eof(); c.Next())
      pares.insert({Num(c.FieldByName("SEQUENCIAL_PRODUTO")->Value()),
                    Num(c.FieldByName("CODIGO_MATERIAL_PRINCIPAL")->Value())});
  }
  std::string tabela = notaentrada::kComposicaoItensNotaVazia;
  for (size_t i = 0; i < pares.size(); ++i)
    tabela += " UNION ALL SELECT :CP_PRODUTO_" + std::to_string(i) + ", :CP_MATERIAL_" +
              std::to_string(i) + " FROM DUAL";
  std::string sql = notaentrada::kSqlDivergenciaRecepcaoDet;
  const std::string marca = notaentrada::kMarcaComposicaoItensNota;
  sql.replace(sql.find(marca), marca.size(), tabela);
  data::TQuery& q = *Q_DivergenciaRecepcaoFisicaDet;
  q.SetSQLText(sql);
  size_t i = 0;
  for (const auto& [produto, material] : pares) {
    q.ParamByName("CP_PRODUTO_" + std::to_string(i))->SetAsFloat(produto);
    q.ParamByName("CP_MATERIAL_" + std::to_string(i))->SetAsFloat(material);
    ++i;
  }
}
