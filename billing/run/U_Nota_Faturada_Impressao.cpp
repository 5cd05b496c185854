// The billed-invoice list's printing: invoices through the configured printout or the NF-e,
// trade bills, the delivery order and the document without fiscal validity; and the list as
// the printouts receive it.
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "billing/run/ElementosRelatorio.h"
#include "billing/run/ImpressaoNotaFaturada.h"
#include "billing/run/OrdemEntrega.h"
#include "billing/run/U_Faturamento_Mensagem.h"
#include "billing/run/U_Nota_Faturada.h"
#include "billing/run/U_Numero_Nota.h"
#include "frame/reports/ChamadaExportacao.h"
#include "frame/DataModuleLibrary.h"
#include "frame/reports/U_Preview.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/print/DataSetPipeline.h"
#include "platform/print/Report.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "printouts/ConsultasDuplicata.h"
#include "printouts/ConsultasNotaFaturada.h"
#include "printouts/Impressao.h"

using namespace vcl;

std::function<std::unique_ptr<INFeImpressao>(TComponent* owner)> CriaNFeImpressao;

namespace {

constexpr std::size_t kMaximoNFe = 200;
constexpr const char* kDicaRodada = "Imprima depois de concluir o faturamento";
constexpr const char* kSemAmbienteNFe =
    "A empresa emite NF-e, mas o ambiente da NF-e (1 - Produção ou 2 - Homologação) não está "
    "informado nos Parâmetros de Vendas: nenhuma nota foi impressa. O DANFE das notas "
    "autorizadas é impresso pelo gerenciador eDoc.";

std::string Texto(const rtl::Variant& v) { return v.IsNull() ? std::string() : v.AsString(); }
double Numero(const rtl::Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); }

rtl::Variant Escalar(const std::string& sql,
                     std::initializer_list<std::pair<const char*, rtl::Variant>> binds) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  for (auto& [nome, valor] : binds) q.ParamByName(nome)->SetValue(valor);
  q.Open();
  return q.IsEmpty() ? rtl::Variant() : q.Fields()[0]->Value();
}

// Back on the clerk's row and redrawing again, however the walk over the selection ends.
struct VoltaLinha {
  data::TQuery& q;
  data::TBookmark b;
  ~VoltaLinha() {
    q.EnableControls();
    try {
      q.GotoBookmark(b);
    } catch (...) {
    }
  }
};

const char* const kSqlDoc =
    "SELECT /*PRG#4492*/ N.SEQUENCIAL_NOTA_SAIDA, TO_CHAR(N.NOTA_SAIDA, 'FM00000000') NUMERO,\n"
    "       N.SERIE, N.DATA_EMISSAO, N.DATA_SAIDA, TO_CHAR(SYSDATE, 'HH24:MI') HORA_SAIDA,\n"
    "       E.RAZAO_SOCIAL EMPRESA,\n"
    "       E.ENDERECO || ', ' || E.NUMERO || ' - ' || E.BAIRRO EMPRESA_ENDERECO,\n"
    "       'CEP ' || E.CEP || '    ' || E.CIDADE || ' - ' || E.UF EMPRESA_CIDADE,\n"
    "       'Fone ' || E.FONE || '    Fax ' || E.FAX EMPRESA_FONE, 'Site ' || E.HOME_PAGE SITE,\n"
    "       C.RAZAO_SOCIAL CLIENTE, C.CGC CLIENTE_CNPJ, C.ENDERECO || ' ' || C.NUMERO\n"
    "         CLIENTE_ENDERECO, C.BAIRRO CLIENTE_BAIRRO, C.CEP CLIENTE_CEP,\n"
    "       C.CIDADE CLIENTE_CIDADE, C.FONE || ' / ' || C.FAX CLIENTE_FONE, C.UF CLIENTE_UF,\n"
    "       C.INSCRICAO_ESTADUAL CLIENTE_IE,\n"
    "       T.RAZAO_SOCIAL TRANSPORTADORA, T.CGC TRANSPORTADORA_CNPJ,\n"
    "       T.ENDERECO TRANSPORTADORA_ENDERECO, T.CIDADE TRANSPORTADORA_CIDADE,\n"
    "       T.UF TRANSPORTADORA_UF, T.INSCRICAO_ESTADUAL TRANSPORTADORA_IE,\n"
    "       DECODE(N.TIPO_FRETE, 'C', '1', 'F', '2', '') FRETE_CONTA,\n"
    "       R.PLACA_VEICULO, R.UF_PLACA, N.QUANTIDADE_VOLUMES, N.ESPECIE_VOLUMES, N.MARCA,\n"
    "       N.PESO_BRUTO, N.PESO_LIQUIDO, N.VALOR_TOTAL, N.TOTAL_PRODUTOS\n"
    "  FROM ZELTA_MAT.NOTA_SAIDA N\n"
    "  JOIN ZELTA.CLAUSULA_IN K ON K.CHAVE = 0 AND K.NUMERO = N.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
    "  JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
    "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "   AND CP.GERA_DOC_SEM_VALIDADE_FISCAL = 1\n"
    "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
    "  LEFT JOIN ZELTA_VEN.TRANSPORTADORA T\n"
    "    ON T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA\n"
    "  LEFT JOIN ZELTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
    " ORDER BY N.NOTA_SAIDA";

const char* const kSqlTit =
    "SELECT /*PRG#4492*/ T.NUMERO_TITULO, E.IMPRESSAO_VENCIMENTO_FAT,\n"
    "       T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO,\n"
    "       T.VALOR * NVL(ZELTA_FIN.VALOR_INDICE(T.CODIGO_INDICE, N.DATA_EMISSAO), 1) VALOR\n"
    "  FROM ZELTA_MAT.NOTA_SAIDA N, ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R,\n"
    "       ZELTA_FIN.TITULO_RECEBER T, ZELTA_FIN.ESPECIE_COBRANCA E\n"
    " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
    "   AND (R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
    "        OR (R.SEQUENCIAL_NOTA_SAIDA IS NULL AND R.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO))\n"
    "   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
    "   AND E.ID_ESPECIE_COBRANCA(+) = T.ID_ESPECIE_COBRANCA\n"
    " ORDER BY T.NUMERO_TITULO";

const char* const kSqlItem =
    "SELECT /*PRG#4492*/ P.CODIGO_PRODUTO, NVL(P.DESCRICAO_FATURAMENTO, P.DESCRICAO) DESCRICAO,\n"
    "       S.QUANTIDADE, S.CODIGO_UNIDADE_MEDIDA UNIDADE,\n"
    "       DECODE(LOWER(TRIM(S.CODIGO_UNIDADE_MEDIDA)), 'm2', S.QUANTIDADE, 'lt', S.QUANTIDADE,\n"
    "              S.PESO_LIQUIDO) PESO,\n"
    "       S.VALOR_UNITARIO, S.CODIGO_SITUACAO_TRIBUTARIA, S.ALIQUOTA_ICMS,\n"
    "       DECODE(LOWER(TRIM(S.CODIGO_UNIDADE_MEDIDA)), 'm2', S.QUANTIDADE, 'lt', S.QUANTIDADE,\n"
    "              S.PESO_LIQUIDO) * S.VALOR_UNITARIO TOTAL_ITEM\n"
    "  FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO S, ZELTA_VEN.PRODUTO P\n"
    " WHERE S.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
    "   AND P.SEQUENCIAL_PRODUTO = S.SEQUENCIAL_PRODUTO\n"
    " ORDER BY P.CODIGO_PRODUTO";

// The invoices of the document, printed: no commit of its own. One cancelled or denied by
// another clerk while the preview was open stays so.
const char* const kSqlMarcaDocumento =
    "UPDATE /*PRG#4492*/ ZELTA_MAT.NOTA_SAIDA N SET SITUACAO = 'I'\n"
    " WHERE N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0)\n"
    "   AND NVL(N.SITUACAO, ' ') NOT IN ('C', 'R')\n"
    "   AND EXISTS (SELECT 1 FROM ZELTA_VEN.PEDIDO P, ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
    "                WHERE P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
    "                  AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "                  AND CP.GERA_DOC_SEM_VALIDADE_FISCAL = 1)";

// Those of the document left out of the marking.
const char* const kSqlDocumentoMudou =
    "SELECT /*PRG#4492*/ N.NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA N\n"
    " WHERE N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0)\n"
    "   AND N.SITUACAO IN ('C', 'R')\n"
    "   AND EXISTS (SELECT 1 FROM ZELTA_VEN.PEDIDO P, ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
    "                WHERE P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
    "                  AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "                  AND CP.GERA_DOC_SEM_VALIDADE_FISCAL = 1)\n"
    " ORDER BY N.NOTA_SAIDA";

}  // namespace

// ---------------------------------------------------------------- the list as the printouts see it

TJanelaImpressaoNota::TJanelaImpressaoNota(TF_Nota_Faturada_Lista& lista, data::TDatabase& db)
    : lista_(lista), db_(db) {
  struct Texto {
    data::TQuery& q;
    const std::string& sql;
  };
  for (const Texto& t : std::initializer_list<Texto>{
           {imprime_, consultas::ImprimeNota()},
           {item_, consultas::ItemNota()},
           {itemLurvane_, consultas::ItemNotaLurvane()},
           {fatura_, consultas::Fatura()},
           {observacao_, consultas::Observacao()},
           {parametros_, consultas::Parametros()},
           {frete_, consultas::Frete()},
           {resumo_, consultas::Resumo()},
           {pesoNota_, consultas::PesoNota()},
           {pauta_, consultas::VerificaPauta()},
           {reducao_, consultas::VerificaReducao()},
           {pesquisaEmpresa_, consultas::PesquisaEmpresa()},
           {atualizaTitulo_, consultas::AtualizaTitulo()},
           {atualizaNota_, consultas::AtualizaNota()},
           {atualizaNotaC_, consultas::AtualizaNotaC()},
           {duplicata_, consultas::ImpressaoDuplicata()},
           {duplicataQuistal_, consultas::ImpressaoDuplicataQuistal()},
           {tituloObservacao_, consultas::TituloObservacao()},
           {itemPedido_, consultas::ItemPedido()},
           {tituloNota_, consultas::TituloNota()},
           {obsQuist_, consultas::ObsQuist()},
       }) {
    t.q.SetDatabase(&db);
    t.q.SetSQLText(t.sql);
  }
  frig_.SetText(consultas::ItemNotaFrig());
  metodoC_.SetText(consultas::ItemNotaMetodoC());
  runegat_.SetText(consultas::ItemNotaRunegat());
  geral_.SetText(consultas::ItemNotaGeral());
  obsMetodoC_.SetText(consultas::ObservacaoMetodoC());
  obsZavarudi_.SetText(consultas::ObservacaoZavarudi());
  semTitulo_.SetText(consultas::DuplicataSemTitulo());
  struct Desenho {
    int linhas, colunas;
    print::TTamanhoQteLPP lpp;
    print::TFonteTamanhoPadrao fonte;
  };
  const Desenho desenho[] = {{72, 170, print::Seis, print::S20cpp},
                             {64, 80, print::Oito, print::S17cpp},
                             {66, 80, print::Seis, print::S12cpp},
                             {66, 80, print::Seis, print::S12cpp},
                             {66, 80, print::Seis, print::S10cpp}};
  for (std::size_t k = 0; k < rd_.size(); ++k) {
    rd_[k].TamanhoQteLinhas = desenho[k].linhas;
    rd_[k].TamanhoQteColunas = desenho[k].colunas;
    rd_[k].TamanhoQteLPP = desenho[k].lpp;
    rd_[k].FonteTamanhoPadrao = desenho[k].fonte;
    rd_[k].PortaComunicacao = "LPT1";
  }
  // A cancelled set-up of the main printer ends the printout without a word.
  rd_[0].OnCancel = [] { rtl::Abort(); };
  rdDup_.TamanhoQteLinhas = 36;
  rdDup_.TamanhoQteColunas = 80;
  rdDup_.TamanhoQteLPP = print::Seis;
  rdDup_.FonteTamanhoPadrao = print::S10cpp;
  rdDup_.PortaComunicacao = "LPT1";
}

std::string& TJanelaImpressaoNota::clausula_in() { return lista_.clausula_in; }
double TJanelaImpressaoNota::controla_formulario() const { return lista_.controla_formulario; }
double& TJanelaImpressaoNota::numero_nota_inicial() { return lista_.numero_nota_inicial; }
const std::string& TJanelaImpressaoNota::sql_impressao() const { return lista_.sql_impressao; }
std::string& TJanelaImpressaoNota::extenso() { return lista_.extenso; }
int TJanelaImpressaoNota::utiliza_nfe() const { return lista_.utiliza_nfe; }
int TJanelaImpressaoNota::tipo_ambiente() const { return lista_.tipo_ambiente; }
bool TJanelaImpressaoNota::PrintDialog1Execute() {
  TPrintDialog PrintDialog1(&lista_);
  return PrintDialog1.Execute();
}
data::TQuery& TJanelaImpressaoNota::Q_VerificaZavarudi() { return *lista_.Q_VerificaZavarudi; }
data::TQuery& TJanelaImpressaoNota::Q_VerificaDistribuicao() {
  return *lista_.Q_VerificaDistribuicao;
}
data::TQuery& TJanelaImpressaoNota::Q_Nota_Fiscal() { return *lista_.Q_Nota_Fiscal; }
std::string TJanelaImpressaoNota::RetRec(const std::string& texto, int largura) {
  return TF_Nota_Faturada_Lista::RetRec(texto, largura);
}
std::string TJanelaImpressaoNota::RetZero(const std::string& texto, int largura) {
  return TF_Nota_Faturada_Lista::RetZero(texto, largura);
}
std::string TJanelaImpressaoNota::RetSpace(const std::string& texto, int largura) {
  return TF_Nota_Faturada_Lista::RetSpace(texto, largura);
}
std::string& TJanelaImpressaoNota::sql_impressao_duplicata() {
  return lista_.sql_impressao_duplicata;
}
std::string& TJanelaImpressaoNota::F() { return lista_.F; }
std::string& TJanelaImpressaoNota::CondEspeciais() { return lista_.CondEspeciais; }
bool& TJanelaImpressaoNota::VerificouCondEspeciais() { return lista_.VerificouCondEspeciais; }
int& TJanelaImpressaoNota::num() { return lista_.num; }
void TJanelaImpressaoNota::pula_linha() { lista_.pula_linha(); }

// ---------------------------------------------------------------- text routines

std::string TF_Nota_Faturada_Lista::RetRec(const std::string& Rec, int quant) {
  return impressao::AlinhaDireita(Rec, quant);
}

std::string TF_Nota_Faturada_Lista::RetZero(const std::string& zeros, int quant) {
  const int n = rtl::Length(zeros);
  return n >= quant ? zeros : std::string(static_cast<std::size_t>(quant - n), '0') + zeros;
}

std::string TF_Nota_Faturada_Lista::RetSpace(const std::string& Space, int quant) {
  if (quant <= 0) return "";
  const std::string s = rtl::Copy(Space, 1, quant);
  return s + std::string(static_cast<std::size_t>(quant - rtl::Length(s)), ' ');
}

void TF_Nota_Faturada_Lista::pula_linha() {
  std::ofstream f(F, std::ios::binary | std::ios::app);
  for (int i = 0; i < num; ++i) f << "\r\n";
  if (!f) throw rtl::Exception("Não foi possível gravar o arquivo de impressão " + F);
}

// ---------------------------------------------------------------- button state

void TF_Nota_Faturada_Lista::CriaImpressao() {
  Impressao = std::make_unique<TJanelaImpressaoNota>(*this, Database1());
  JanelaImpressao = Impressao.get();
  sql_impressao = consultas::ImprimeNota();
  Q_Doc = Own<data::TQuery>(this, "Q_Doc", "TQuery", &Database1());
  Q_Doc->SetSQLText(kSqlDoc);
  Q_Tit = Own<data::TQuery>(this, "Q_Tit", "TQuery", &Database1());
  Q_Tit->SetSQLText(kSqlTit);
  Q_Item = Own<data::TQuery>(this, "Q_Item", "TQuery", &Database1());
  Q_Item->SetSQLText(kSqlItem);
  b_imprime_nota->OnClick = [this](TObject* s) { b_imprime_notaClick(s); };
  b_imprime_duplicata->OnClick = [this](TObject* s) { b_imprime_duplicataClick(s); };
  b_ordem_entrega->OnClick = [this](TObject* s) { b_ordem_entregaClick(s); };
}

void TF_Nota_Faturada_Lista::EstadoImpressao(bool nota, bool menuNota, bool duplicataDecidida,
                                             bool duplicata) {
  const bool livre = !NaRodadaFaturamento;
  b_imprime_nota->SetEnabled(nota && livre);
  NotaFiscal2->SetEnabled(menuNota && livre);
  if (duplicataDecidida)
    b_imprime_duplicata->SetEnabled(duplicata && livre);
  else if (!livre)
    b_imprime_duplicata->SetEnabled(false);
  b_imprime_boleto->SetEnabled(livre);
  for (TSpeedButton* b : {b_imprime_nota, b_imprime_duplicata, b_imprime_boleto}) {
    b->SetHint(livre ? "" : kDicaRodada);
    b->SetShowHint(!livre);
  }
}

// ---------------------------------------------------------------- invoices

bool TF_Nota_Faturada_Lista::ConfereValores() {
  const rtl::Variant pedido = Q_Nota_Fiscal->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  const TValoresPedido valores = ValoresPedido(Database1(), pedido);
  const double valorPedido = valores.pedido, valorTitulos = valores.titulos;
  // To the cent: a sum of instalments carries binary noise a clerk never typed.
  if (std::llround(valorPedido * 100) == std::llround(valorTitulos * 100)) return true;
  const bool travar = !Q_Parametros->IsEmpty() &&
                      Numero(Q_Parametros->FieldByName("TRAVAR_FAT_VALOR_DIVERGENTE")->Value()) == 1;
  auto* m = Create<TF_Faturamento_Mensagem>(this);
  struct Libera {
    TForm* f;
    ~Libera() { f->Free(); }
  } libera{m};
  m->Label1->SetCaption("O Valor do Pedido " + Texto(pedido) + " (R$ " +
                        rtl::FormatFloat("###,###,##0.00", valorPedido) + ") não confere ");
  const std::string titulos =
      "com o valor do Título (R$ " + rtl::FormatFloat("###,###,##0.00", valorTitulos) + ")!";
  TFont fonte = m->BitBtn2->Font();
  if (travar) {
    m->Label2->SetCaption(titulos);
    m->BitBtn3->SetVisible(false);
    m->BitBtn2->SetCaption("&Sair");
    m->BitBtn2->SetLeft(240);
    fonte.Color = clBlack;
  } else {
    m->Label2->SetCaption(titulos + " Deseja continuar?");
    m->BitBtn3->SetVisible(true);
    m->BitBtn2->SetCaption("&Não");
    m->BitBtn2->SetLeft(320);
    fonte.Color = clRed;
  }
  m->BitBtn2->SetFont(fonte);
  m->ShowModal();
  return m->confirma;
}

void TF_Nota_Faturada_Lista::b_imprime_notaClick(TObject*) {
  TBookmarkList& sel = DBGrid1->SelectedRows();
  if (Q_Nota_Fiscal->IsEmpty() || sel.Count() == 0 || !sel.CurrentRowSelected()) {
    MessageDlg("ATENÇÃO: É necessário selecionar a(s) nota(s) !", mtInformation, {mbOK});
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    rtl::Abort();
  }
  clausula_in.clear();
  LimpaClausulaIn(0);
  std::vector<std::int64_t> nfe;
  bool documento = false;
  bool frigAtual = false;  // the company of the current invoice
  std::string serie, especie;
  {
    VoltaLinha volta{*Q_Nota_Fiscal, Q_Nota_Fiscal->GetBookmark()};
    Q_Nota_Fiscal->DisableControls();
    for (const data::TBookmark& b : sel.List()) {
      Q_Nota_Fiscal->GotoBookmark(b);
      const std::string situacao = Texto(Q_Nota_Fiscal->FieldByName("DESCRICAO_SITUACAO")->Value());
      if (situacao == "Cancelada" || situacao == "Denegada") continue;
      const std::int64_t chave = Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsInteger();
      const bool frig =
          RamoFrigOuSoap(RamoAtividadeEmpresa(Q_Nota_Fiscal->FieldByName("CODIGO_EMPRESA")->AsInteger()));
      // Every statement reads the chosen invoices from the session's key list; the text list
      // stays for the printouts of other companies that read it.
      InsereClausulaIn(0, rtl::Variant(chave));
      if (!frig) clausula_in += (clausula_in.empty() ? "" : ",") + std::to_string(chave);
      const int semValidade =
          static_cast<int>(Numero(Q_Nota_Fiscal->FieldByName("GERA_DOC_SEM_VALIDADE_FISCAL")->Value()));
      if (utiliza_nfe == 1 && (tipo_ambiente == 2 || (tipo_ambiente == 1 && semValidade == 0)))
        nfe.push_back(chave);
      if (utiliza_nfe == 1 && tipo_ambiente == 1 && semValidade == 1) documento = true;
      if (frig && Texto(Q_Nota_Fiscal->FieldByName("CODIGO_PAIS")->Value()) == "55" &&
          Texto(Q_Nota_Fiscal->FieldByName("OPERACAO_PEDIDO")->Value()) != "B" &&
          Numero(Q_Nota_Fiscal->FieldByName("EXISTE_TITULO")->Value()) != 0 && !ConfereValores())
        return;
    }
  }
  {
    const int empresa = static_cast<int>(Q_Nota_Fiscal->FieldByName("CODIGO_EMPRESA")->AsInteger());
    frigAtual = RamoFrigOuSoap(RamoAtividadeEmpresa(empresa));
    serie = Texto(Q_Nota_Fiscal->FieldByName("SERIE_CATEGORIA")->Value());
    especie = Texto(Q_Nota_Fiscal->FieldByName("ESPECIE_CATEGORIA")->Value());
  }
  const bool viaNFe = utiliza_nfe == 1 && (tipo_ambiente == 1 || tipo_ambiente == 2);
  const bool viaImpressao = utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2);
  // A company on NF-e without its environment has neither the NF-e hand-over nor the form to
  // print: the clerk is told so instead of a click that does nothing.
  if (!viaNFe && !viaImpressao) {
    MessageDlg(kSemAmbienteNFe, mtInformation, {mbOK});
    return;
  }
  // Refused before a number is proposed or taken: the NF-e list holds 200 keys, and the NF-e
  // window is not in this module yet.
  if (viaNFe && nfe.size() > kMaximoNFe) {
    MessageDlg("Selecione no máximo 200 notas para a NF-e: foram selecionadas " +
                   std::to_string(nfe.size()) + ". Nenhuma nota foi numerada.",
               mtWarning, {mbOK});
    return;
  }
  if (viaNFe && !nfe.empty() && !CriaNFeImpressao) {
    MessageDlg(
        "A emissão de NF-e ainda não está disponível nesta tela: nenhuma nota foi numerada nem "
        "impressa.",
        mtWarning, {mbOK});
    return;
  }
  auto* numeracao = Create<TF_Numero_Nota>(this, *this);
  struct Libera {
    TForm* f;
    ~Libera() { f->Free(); }
  } libera{numeracao};
  const rtl::Variant empresaJanela =
      Carga.empresa_escolhida.IsNull() ? Carga.codigo_empresa : Carga.empresa_escolhida;
  if (controla_formulario > 0) {
    // Proposed by the numbering that will number the invoices, read without taking a number: a
    // clerk who cancels leaves no gap in the series, and the proposal is never a number an
    // invoice of the counter already holds.
    v_numero_aux =
        viaImpressao && frigAtual
            ? Numero(Escalar("SELECT /*PRG#4492*/ ZELTA_MAT.PROXIMO_NUMERO_NFE(:EMPRESA, 'NS',"
                             " :ESPECIE, :SERIE) FROM DUAL",
                             {{"SERIE", rtl::Variant(serie)},
                              {"ESPECIE", rtl::Variant(especie)},
                              {"EMPRESA", empresaJanela}}))
            : Numero(Escalar(
                  "SELECT /*PRG#4492*/ ZELTA_MAT.PROXIMO_NUMERO_NFE(:EMPRESA, 'NS') FROM DUAL",
                  {{"EMPRESA", empresaJanela}}));
    numeracao->ShowModal();
    // Cancel ends the print here: nothing is asked, checked or printed.
    if (!numeracao->ok) return;
    try {
      numero_nota_inicial = rtl::StrToFloat(v_aux);
    } catch (const rtl::EConvertError&) {
      MessageDlg("Número Inválido!", mtWarning, {mbOK});
      return;
    }
    if (viaImpressao) {
      if (v_numero_aux != numero_nota_inicial &&
          MessageDlg("A última Nota de Saída impressa foi a " + rtl::FloatToStr(v_numero_aux) +
                         "\rConfirma a Impressão da Nota de número: " +
                         rtl::FloatToStr(numero_nota_inicial) + "?",
                     mtInformation, mbYesNo) != mrYes)
        return;
      if (frigAtual && !Escalar("SELECT /*PRG#4492*/ SEQUENCIAL_NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA"
                                " WHERE NOTA_SAIDA = :NOTA AND CODIGO_EMPRESA = :EMPRESA"
                                "   AND SERIE = :SERIE AND ESPECIE = :ESPECIE",
                                {{"NOTA", rtl::Variant(numero_nota_inicial)},
                                 {"EMPRESA", empresaJanela},
                                 {"SERIE", rtl::Variant(serie)},
                                 {"ESPECIE", rtl::Variant(especie)}})
                          .IsNull()) {
        MessageDlg(" Já existe uma Nota impressa com este mesmo número!", mtError, {mbOK});
        return;
      }
    }
  }
  if (controla_formulario < 0) return;
  if (viaNFe) {
    if (!nfe.empty()) {
      std::vector<std::int64_t> nronf(kMaximoNFe, 0);
      std::copy(nfe.begin(), nfe.end(), nronf.begin());
      std::unique_ptr<INFeImpressao> F_NFe = CriaNFeImpressao(this);
      F_NFe->gerarNFe(nronf, static_cast<int>(nfe.size()), 1,
                      controla_formulario > 0 ? numero_nota_inicial : -1, "F");
    }
    if (documento) MostraDocumentoSemValidade();
  }
  if (viaImpressao)
    ExecutaImpressao<TF_Nota_Faturada*&>(TOrigemImpressao::NotaSaida,
                                         Texto(LeConfiguracao("imprime_nota_saida")),
                                         JanelaImpressao);
  Ativa_Query(Carga.sequencial_romaneio);
}

// ---------------------------------------------------------------- trade bills

void TF_Nota_Faturada_Lista::b_imprime_duplicataClick(TObject*) {
  TBookmarkList& sel = DBGrid1->SelectedRows();
  if (Q_Nota_Fiscal->IsEmpty() || sel.Count() == 0) {
    MessageDlg("ATENÇÃO: É necessário selecionar a(s) duplicata(s) !", mtInformation, {mbOK});
    rtl::Abort();
  }
  LimpaClausulaIn(1);
  LimpaClausulaIn(0);
  clausula_in.clear();
  {
    VoltaLinha volta{*Q_Nota_Fiscal, Q_Nota_Fiscal->GetBookmark()};
    Q_Nota_Fiscal->DisableControls();
    for (const data::TBookmark& b : sel.List()) {
      Q_Nota_Fiscal->GotoBookmark(b);
      const std::int64_t chave = Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsInteger();
      InsereClausulaIn(1, rtl::Variant(chave));
      InsereClausulaIn(0, rtl::Variant(chave));
      if (!RamoFrigOuSoap(
              RamoAtividadeEmpresa(Q_Nota_Fiscal->FieldByName("CODIGO_EMPRESA")->AsInteger())))
        clausula_in += (clausula_in.empty() ? "" : ",") + std::to_string(chave);
    }
  }
  VerificouCondEspeciais = false;
  ExecutaImpressao<TF_Nota_Faturada*&>(TOrigemImpressao::Duplicata,
                                       Texto(LeConfiguracao("imprime_duplicata")), JanelaImpressao);
}

// ---------------------------------------------------------------- delivery order

void TF_Nota_Faturada_Lista::b_ordem_entregaClick(TObject*) {
  if (Q_Nota_Fiscal->IsEmpty()) return;
  const std::int64_t romaneio = Q_Nota_Fiscal->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger();
  if (MarcaNotasOrdemEntrega(Database1(), romaneio, romaneio) == 0) {
    MessageDlg("Não há ordens de entrega a serem impressas !", mtInformation, {mbOK});
    return;
  }
  print::TMemoryPipeline linhas = LinhasOrdemEntrega(Database1());
  print::TReport relatorio = RelatorioOrdemEntrega(linhas);
  VisualizaRelatorio(relatorio);
}

// ---------------------------------------------------------------- document without fiscal validity

namespace {

using print::TReportElement;

using relatorio::Campo;
using relatorio::Moldura;

TReportElement Rotulo(const std::string& texto, double x, double y, double w, bool negrito = false,
                      double tamanho = 7) {
  return relatorio::Rotulo(texto, x, y, w, negrito, tamanho, 4);
}

void Reabre(data::TQuery& q, const rtl::Variant& nota) {
  q.Close();
  q.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(nota);
  q.Open();
}

}  // namespace

print::TReport TF_Nota_Faturada_Lista::RelatorioDocumento() {
  using print::TAlinhamento;
  pipeDoc_ = std::make_shared<print::TDataSetPipeline>(*Q_Doc);
  pipeTit_ = std::make_shared<print::TMemoryPipeline>();
  pipeItem_ = std::make_shared<print::TDataSetPipeline>(*Q_Item);
  print::TReport r;
  r.Title = "Documento sem valor fiscal";
  r.Pipeline = pipeDoc_.get();
  const double w = r.PrintableWidth();

  print::TReportGroup g;
  g.Field = "SEQUENCIAL_NOTA_SAIDA";
  g.NovaPagina = true;
  print::TReportBand& h = g.Header;
  h.Height = 33;
  // The company block, "No." and "Série".
  h.Add(Moldura(0, 0, w, 26));
  h.Add(Campo("EMPRESA", 2, 2, 140, TAlinhamento::Esquerda, 11)).Font.Bold = true;
  h.Add(Campo("EMPRESA_ENDERECO", 2, 8, 140));
  h.Add(Campo("EMPRESA_CIDADE", 2, 12.5, 140));
  h.Add(Campo("EMPRESA_FONE", 2, 17, 140));
  h.Add(Campo("SITE", 2, 21.5, 140));
  h.Add(Rotulo("No.", 150, 4, 12, true, 9));
  h.Add(Campo("NUMERO", 162, 4, 26, TAlinhamento::Esquerda, 10));
  h.Add(Rotulo("Série", 150, 12, 12, true, 9));
  h.Add(Campo("SERIE", 162, 12, 26));
  // The titles ("Fatura").
  h.Add(Rotulo("Fatura", 0, 28, 40, true, 8));
  {
    auto sub = std::make_shared<print::TReport>();
    sub->Pipeline = pipeTit_.get();
    sub->Margin = 0;
    sub->Detail.Height = 4.5;
    sub->Detail.Add(Campo("NUMERO_TITULO", 0, 0, 30));
    sub->Detail.Add(Campo("DATA_VENCIMENTO", 32, 0, 25));
    sub->Detail.Add(Campo("VALOR", 60, 0, 30, TAlinhamento::Direita));
    TReportElement e;
    e.Kind = TReportElement::TKind::SubReport;
    e.Left = 0;
    e.Sub = sub;
    h.Add(e);
  }
  // The recipient, after the titles.
  h.Children.emplace_back();
  print::TReportBand& d = h.Children.back();
  d.Height = 42;
  const double y = 6;
  d.Add(Rotulo("Destinatário", 0, y - 5, 60, true, 8));
  d.Add(Moldura(0, y, w, 34));
  d.Add(Rotulo("Nome / Razão Social", 2, y + 1, 80));
  d.Add(Campo("CLIENTE", 2, y + 4.5, 110));
  d.Add(Rotulo("C N P J / C P F", 115, y + 1, 40));
  d.Add(Campo("CLIENTE_CNPJ", 115, y + 4.5, 40));
  d.Add(Rotulo("Data da emissão", 160, y + 1, 28));
  d.Add(Campo("DATA_EMISSAO", 160, y + 4.5, 28));
  d.Add(Rotulo("Endereço", 2, y + 12, 80));
  d.Add(Campo("CLIENTE_ENDERECO", 2, y + 15.5, 85));
  d.Add(Rotulo("Bairro / Distrito", 90, y + 12, 40));
  d.Add(Campo("CLIENTE_BAIRRO", 90, y + 15.5, 40));
  d.Add(Rotulo("CEP", 135, y + 12, 20));
  d.Add(Campo("CLIENTE_CEP", 135, y + 15.5, 22));
  d.Add(Rotulo("Data saída", 160, y + 12, 28));
  d.Add(Campo("DATA_SAIDA", 160, y + 15.5, 28));
  d.Add(Rotulo("Município", 2, y + 23, 60));
  d.Add(Campo("CLIENTE_CIDADE", 2, y + 26.5, 60));
  d.Add(Rotulo("Fone / Fax", 65, y + 23, 40));
  d.Add(Campo("CLIENTE_FONE", 65, y + 26.5, 45));
  d.Add(Rotulo("U. F.", 112, y + 23, 10));
  d.Add(Campo("CLIENTE_UF", 112, y + 26.5, 10));
  d.Add(Rotulo("Inscrição Estadual", 125, y + 23, 32));
  d.Add(Campo("CLIENTE_IE", 125, y + 26.5, 32));
  d.Add(Rotulo("Hora da saída", 160, y + 23, 28));
  d.Add(Campo("HORA_SAIDA", 160, y + 26.5, 28));
  h.BeforePrint = [this](print::TReportBand&) {
    const rtl::Variant nota = Q_Doc->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
    Reabre(*Q_Tit, nota);
    // The due date printed: the original one when the collection kind says so.
    pipeTit_->Rows().clear();
    for (; !Q_Tit->Eof(); Q_Tit->Next()) {
      const bool original = Texto(Q_Tit->FieldByName("IMPRESSAO_VENCIMENTO_FAT")->Value()) == "O";
      data::TField* vencimento =
          Q_Tit->FieldByName(original ? "DATA_VENCIMENTO_ORIGINAL" : "DATA_VENCIMENTO");
      pipeTit_->Rows().push_back(
          {{"NUMERO_TITULO", Q_Tit->FieldByName("NUMERO_TITULO")->AsString()},
           {"DATA_VENCIMENTO",
            vencimento->IsNull() ? "" : rtl::FormatDateTime("dd/mm/yyyy", vencimento->AsDateTime())},
           {"VALOR", rtl::FormatFloat("#,##0.00", Q_Tit->FieldByName("VALOR")->AsFloat())}});
    }
    Reabre(*Q_Item, nota);
  };

  r.Groups.push_back(std::move(g));

  // One row per invoice: its items ("Dados do Produto"), their total and the carrier block.
  r.Detail.Height = 12;
  r.Detail.Add(Rotulo("Dados do Produto", 0, 1, 60, true, 8));
  {
    auto sub = std::make_shared<print::TReport>();
    sub->Pipeline = pipeItem_.get();
    sub->Margin = 0;
    sub->ColumnHeader.Height = 5;
    const char* titulos[] = {"Cód. Prod.", "Descrição dos Produtos", "Peso", "Unid.",
                             "Valor Unitário", "Valor Total"};
    const double x[] = {0, 22, 100, 122, 136, 162};
    const double larg[] = {20, 76, 20, 12, 24, 28};
    for (int k = 0; k < 6; ++k) sub->ColumnHeader.Add(Rotulo(titulos[k], x[k], 0, larg[k], true));
    sub->Detail.Height = 4.5;
    sub->Detail.Add(Campo("CODIGO_PRODUTO", x[0], 0, larg[0]));
    sub->Detail.Add(Campo("DESCRICAO", x[1], 0, larg[1]));
    sub->Detail.Add(Campo("PESO", x[2], 0, larg[2], TAlinhamento::Direita));
    sub->Detail.Add(Campo("UNIDADE", x[3], 0, larg[3]));
    sub->Detail.Add(Campo("VALOR_UNITARIO", x[4], 0, larg[4], TAlinhamento::Direita));
    sub->Detail.Add(Campo("TOTAL_ITEM", x[5], 0, larg[5], TAlinhamento::Direita));
    TReportElement e;
    e.Kind = TReportElement::TKind::SubReport;
    e.Left = 0;
    e.Top = 6;
    e.Sub = sub;
    r.Detail.Add(e);
  }
  r.Detail.Children.emplace_back();
  print::TReportBand& total = r.Detail.Children.back();
  total.Height = 7;
  total.Add(Rotulo("Valor Total de Produtos", 110, 1, 45, true, 8));
  total.Add(Campo("TOTAL_PRODUTOS", 160, 1, 30, TAlinhamento::Direita));
  r.Detail.Children.emplace_back();
  print::TReportBand& f = r.Detail.Children.back();
  f.Height = 48;
  f.Add(Rotulo("Transportador / Volumes Transportados", 0, 2, 90, true, 8));
  f.Add(Moldura(0, 7, w, 38));
  f.Add(Rotulo("Nome / Razão Social", 2, 8, 60));
  f.Add(Campo("TRANSPORTADORA", 2, 11.5, 70));
  f.Add(Rotulo("Frete por conta", 75, 8, 30));
  f.Add(Rotulo("1 - Emitente", 75, 11.5, 22));
  f.Add(Rotulo("2 - Destinatário", 75, 15, 25));
  f.Add(Campo("FRETE_CONTA", 102, 11.5, 6));
  f.Add(Rotulo("Placa", 110, 8, 20));
  f.Add(Campo("PLACA_VEICULO", 110, 11.5, 22));
  f.Add(Rotulo("UF", 134, 8, 10));
  f.Add(Campo("UF_PLACA", 134, 11.5, 10));
  f.Add(Rotulo("C N P J / C P F", 146, 8, 40));
  f.Add(Campo("TRANSPORTADORA_CNPJ", 146, 11.5, 42));
  f.Add(Rotulo("Endereço", 2, 19, 60));
  f.Add(Campo("TRANSPORTADORA_ENDERECO", 2, 22.5, 80));
  f.Add(Rotulo("Município", 85, 19, 40));
  f.Add(Campo("TRANSPORTADORA_CIDADE", 85, 22.5, 45));
  f.Add(Rotulo("UF", 134, 19, 10));
  f.Add(Campo("TRANSPORTADORA_UF", 134, 22.5, 10));
  f.Add(Rotulo("Inscrição Estadual", 146, 19, 40));
  f.Add(Campo("TRANSPORTADORA_IE", 146, 22.5, 42));
  f.Add(Rotulo("Quantidade", 2, 30, 25));
  f.Add(Campo("QUANTIDADE_VOLUMES", 2, 33.5, 25));
  f.Add(Rotulo("Espécie", 30, 30, 30));
  f.Add(Campo("ESPECIE_VOLUMES", 30, 33.5, 35));
  f.Add(Rotulo("Marca", 68, 30, 25));
  f.Add(Campo("MARCA", 68, 33.5, 30));
  f.Add(Rotulo("Número", 100, 30, 20));
  f.Add(Rotulo("Peso Bruto", 125, 30, 30));
  f.Add(Campo("PESO_BRUTO", 125, 33.5, 28, TAlinhamento::Direita));
  f.Add(Rotulo("Peso Líquido", 158, 30, 30));
  f.Add(Campo("PESO_LIQUIDO", 158, 33.5, 30, TAlinhamento::Direita));
  r.AfterPrint = [this] {
    data::TQuery mudou(&Database1());
    mudou.SetSQLText(kSqlDocumentoMudou);
    mudou.Open();
    std::string notas;
    for (; !mudou.Eof(); mudou.Next())
      notas += (notas.empty() ? "" : ", ") + (mudou.Fields()[0]->IsNull()
                                                  ? std::string("sem número")
                                                  : Texto(mudou.Fields()[0]->Value()));
    mudou.Close();
    data::TQuery q(&Database1());
    q.SetSQLText(kSqlMarcaDocumento);
    q.ExecSQL();
    if (!notas.empty())
      MessageDlg(
          "Nota(s) cancelada(s) ou denegada(s) por outro usuário enquanto o documento era "
          "visualizado, não marcada(s) como impressa(s): " +
              notas + ".",
          mtWarning, {mbOK});
  };
  return r;
}

void TF_Nota_Faturada_Lista::MostraDocumentoSemValidade() {
  Q_Doc->Close();
  Q_Doc->Open();
  for (const char* campo : {"PESO_BRUTO", "PESO_LIQUIDO", "TOTAL_PRODUTOS", "VALOR_TOTAL"})
    if (data::TField* f = Q_Doc->FindField(campo)) f->SetDisplayFormat(",0.00");
  for (const char* campo : {"DATA_EMISSAO", "DATA_SAIDA"})
    if (data::TField* f = Q_Doc->FindField(campo)) f->SetDisplayFormat("dd/mm/yyyy");
  Q_Item->AfterOpen = [](data::TDataSet& d) {
    for (const char* campo : {"PESO", "VALOR_UNITARIO", "TOTAL_ITEM"})
      if (data::TField* f = d.FindField(campo)) f->SetDisplayFormat(",0.00");
  };
  print::TReport relatorio = RelatorioDocumento();
  VisualizaRelatorio(relatorio);
  Q_Doc->Close();
}
