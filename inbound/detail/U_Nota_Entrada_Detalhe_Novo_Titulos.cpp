// The group " Titulos a Pagar " of the financial tab: the payables that settle the note, their
// add (the carrier's plan as one step, or one title typed in the payables windows), modify,
// delete or detach, and the checks the add runs first.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "finance/payables/U_Titulo_Pagar.h"
#include "frame/routines/Consulta.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "inbound/ImportacaoNotaEntrada.h"
#include "inbound/detail/RegrasVencimentoNotaEntrada.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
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

constexpr const char* kMensagemExcedido =
    "Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor "
    "total da nota!";

// The note's titles: those pointing to it without a link row at their value, and those linked
// to it at the part the note uses.
constexpr const char* kSqlTitulosDaNota =
    "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.CODIGO_INDICE,\n"
    "       I.CIFRA, T.MORA_DIARIA, T.MULTA, T.DESPESAS, T.ABATIMENTO, T.DESCONTO, T.VALOR_PAGO,\n"
    "       T.VALOR VALOR_TITULO, T.ORIGEM, T.CODIGO_EMPRESA, T.SEQUENCIAL_TRIBUTACAO_ENTRADA\n"
    "  FROM ZELTA_FIN.TITULO_PAGAR T\n"
    "  LEFT JOIN ZELTA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
    " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.VENCIMENTOS_NOTA V\n"
    "                    WHERE V.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n"
    "                      AND V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
    "UNION ALL\n"
    "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.CODIGO_INDICE,\n"
    "       I.CIFRA, T.MORA_DIARIA, T.MULTA, T.DESPESAS, T.ABATIMENTO, T.DESCONTO, T.VALOR_PAGO,\n"
    "       V.VALOR_PAGO VALOR_TITULO, T.ORIGEM, T.CODIGO_EMPRESA,\n"
    "       T.SEQUENCIAL_TRIBUTACAO_ENTRADA\n"
    "  FROM ZELTA_MAT.VENCIMENTOS_NOTA V\n"
    "  JOIN ZELTA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR\n"
    "  LEFT JOIN ZELTA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
    " WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    " ORDER BY 3, 1";

// The carrier's parcel plan for the note: one row per parcel, or one row without a plan.
constexpr const char* kSqlVerificaTransportadora =
    "SELECT CASE WHEN NVL(C.FRETE, 0) = 1 AND NVL(T.ID_TRANSP_PARAMETROS_REGRAS, 0) > 0\n"
    "             AND P.NUMERO IS NOT NULL\n"
    "             AND NVL((SELECT MAX(UTILIZA_FECHAMENTO_FIN_FRETE) FROM ZELTA.CONFIG_ZELTA), 0)"
    " = 1\n"
    "            THEN 1 ELSE 0 END GERA_TITULO_FRETE_AUTO,\n"
    "       P.NUMERO, P.PERCENTUAL, P.DIAS_VENCIMENTO,\n"
    "       NVL(T.CRITERIO_APROVACAO_PARCELAS, 'T') CRITERIO_APROVACAO_PARCELAS,\n"
    "       (SELECT MAX(P2.NUMERO) FROM ZELTA_VEN.TRANSP_PARAMETROS_PARCELAS P2\n"
    "         WHERE P2.ID_TRANSP_PARAMETROS_REGRAS = T.ID_TRANSP_PARAMETROS_REGRAS)"
    " ULTIMA_PARCELA\n"
    "  FROM ZELTA_MAT.NOTA_ENTRADA N\n"
    "  LEFT JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
    "    ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
    "  LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
    "  LEFT JOIN ZELTA_VEN.TRANSPORTADORA T ON T.ID_ENTIDADE = F.ID_ENTIDADE\n"
    "   AND NVL(T.ID_TRANSP_PARAMETROS_REGRAS, 0) > 0\n"
    "  LEFT JOIN ZELTA_VEN.TRANSP_PARAMETROS_PARCELAS P\n"
    "    ON P.ID_TRANSP_PARAMETROS_REGRAS = T.ID_TRANSP_PARAMETROS_REGRAS\n"
    " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    " ORDER BY P.NUMERO";

// What the note's titles other than withheld-tax titles already cover: the parts of linked
// titles, the values of its own titles that have no link row, and advances or contracts
// attached without a link row up to what the rest leaves of the total; `fora` (a title's key,
// 0 none) is left out, as the title being saved counts by what it is about to hold.
double Vinculado(double nota, double total, double fora = 0) {
  auto soma = [nota, fora](const char* origens) {
    return Num(ValorConsulta(
        std::string("SELECT NVL(SUM(T.VALOR), 0) FROM ZELTA_FIN.TITULO_PAGAR T"
                    " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :N AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA"
                    " IS NULL AND T.SEQUENCIAL_TITULO_PAGAR <> :FORA AND ") +
            origens +
            " AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.VENCIMENTOS_NOTA V"
            "  WHERE V.SEQUENCIAL_NOTA_ENTRADA = :N"
            "    AND V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)",
        {{"N", nota}, {"FORA", fora}}));
  };
  const double ligados = Num(ValorConsulta(
      "SELECT NVL(SUM(V.VALOR_PAGO), 0) FROM ZELTA_MAT.VENCIMENTOS_NOTA V"
      "  JOIN ZELTA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR"
      " WHERE V.SEQUENCIAL_NOTA_ENTRADA = :N AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL"
      "   AND T.SEQUENCIAL_TITULO_PAGAR <> :FORA",
      {{"N", nota}, {"FORA", fora}}));
  const double fixos = ligados + soma("NVL(T.ORIGEM, 'M') NOT IN ('A', 'T')");
  const double anexados = soma("T.ORIGEM IN ('A', 'T')");
  return fixos + std::min(anexados, std::max(0.0, total - fixos));
}

// The withheld taxes taken off the supplier's payables.
double Retido(double nota) {
  return Num(ValorConsulta(
      "SELECT NVL(SUM(T.IMPOSTO_CREDITADO), 0) FROM ZELTA_MAT.TRIBUTACAO_ENTRADA T"
      "  JOIN ZELTA_FIS.TIPO_IMPOSTO I ON I.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO"
      " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :N AND NVL(I.RETENCAO_FONTE, 0) = 1"
      "   AND ((NVL(I.GERA_TITULO_PAGAR, 0) = 1 AND NVL(I.CONSIDERA_VALOR_FINANCEIRO, 0) = 1)"
      "        OR NVL(I.GERA_TITULO_PAGAR, 0) = 0)",
      {{"N", nota}}));
}

// Locks the note's row for the rest of the transaction: a second clerk's add waits here and
// then reads what the first one stored.
void TravaNota(double nota) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT SEQUENCIAL_NOTA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :N FOR UPDATE");
  q.ParamByName("N")->SetAsFloat(nota);
  q.Open();
}

// What the note may still take in supplier titles, read under its lock; `fora` as in
// `Vinculado`.
double SaldoSobTrava(double nota, double total, double fora = 0) {
  TravaNota(nota);
  return Arredonda(2, total - Vinculado(nota, total, fora) - Arredonda(2, Retido(nota)));
}

// The note's own title (neither an advance, a contract nor a withheld tax) is stored, new or
// changed, only within what the note's other titles leave of it, checked inside the save's own
// transaction under the note's lock: two clerks cannot both take the same rest.
void LimitaAoSaldo(data::TQuery& t, double nota, double total) {
  auto antes = t.BeforePost;
  t.BeforePost = [antes, nota, total](data::TDataSet& d) {
    if (antes) antes(d);
    const std::string origem = Txt(d.FieldByName("ORIGEM")->Value());
    if (origem == "A" || origem == "T" ||
        !d.FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA")->IsNull())
      return;
    if (Arredonda(2, Num(d.FieldByName("VALOR")->Value())) >
        SaldoSobTrava(nota, total, Num(d.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()))) {
      MessageDlg(kMensagemExcedido, mtWarning, {mbOK});
      rtl::Abort();
    }
  };
}

// The user may use the category's title species.
bool EspecieDaCategoriaPermitida(const rtl::Variant& categoria) {
  return !ValorConsulta(
              "SELECT 1 FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA CN"
              "  JOIN ZELTA_FIN.ESPECIE_TITULO_USUARIO E"
              "    ON E.ID_ESPECIE_TITULO = CN.SEQUENCIAL_ESPECIE_TITULO"
              " WHERE CN.SEQUENCIAL_CATEGORIA_ENTRADA = :C AND E.USUARIO = UPPER(TRIM(USER))",
              {{"C", categoria}})
              .IsNull();
}

std::string NumeroTitulo(double nota, const rtl::Variant& empresa,
                         const rtl::Variant& complementoNota) {
  data::TStoredProc sp(&Database1());
  sp.SetStoredProcName("ZELTA_FIN.COMPLEMENTO_TITULO");
  sp.Params()
      .CreateParam(data::ftFloat, "P_SEQUENCIAL_NOTA_ENTRADA", data::ptInput)
      ->SetAsFloat(nota);
  sp.Params()
      .CreateParam(data::ftString, "P_COMPLEMENTO_TITULO", data::ptInput)
      ->SetValue(BuscaValor("ZELTA_MAT.PARAMETRO_MATERIAIS", "COMPLEMENTO_TITULO", "CODIGO_EMPRESA",
                            empresa));
  sp.Params()
      .CreateParam(data::ftFloat, "P_NUMERO_COMPLEMENTO", data::ptInput)
      ->SetValue(complementoNota);
  sp.Params().CreateParam(data::ftString, "P_COMPLEMENTO_TITULO_NUMERO", data::ptOutput);
  sp.ExecProc();
  return sp.ParamByName("P_COMPLEMENTO_TITULO_NUMERO")->AsString();
}

// The payables list of one add, modify or delete, freed however it ends.
struct TListaPagar {
  TF_Titulo_Pagar* lista;
  explicit TListaPagar(TComponent* dono) : lista(Create<TF_Titulo_Pagar>(dono)) {}
  ~TListaPagar() { lista->Free(); }
  TF_Titulo_Pagar* operator->() const { return lista; }
  // Opens the list on one title (0: none) as the inbound note does.
  void Abre(double chave) {
    lista->SQL_INICIAL_Filtro = lista->Q_TituloPagar->SQL().Text();
    lista->Q_Empresa->Close();
    lista->Q_Empresa->Open();
    data::TQuery& q = *lista->Q_TituloPagar;
    q.Close();
    q.ParamByName("CHAVE")->SetAsFloat(chave);
    q.ParamByName("EMPRESA")->SetAsFloat(0);
    q.ParamByName("USUARIO")->SetAsString(UsuarioAtual());
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(p)->SetAsString("S");
    q.Open();
  }
  // The detail window opens for the note: no further title from it, origin locked.
  void PreparaDetalhe() {
    TJanelaTituloPagarDetalhe* d = lista->F_Titulo_Pagar_Detalhe;
    if (!d) throw rtl::Exception("A janela de detalhe do título a pagar não está disponível.");
    if (TControl* b = d->BotaoNovo()) {
      b->SetVisible(false);
      b->SetEnabled(false);
    }
    if (TMenuItem* m = d->MenuNovo()) {
      m->SetVisible(false);
      m->SetEnabled(false);
      m->SetShortCut(0);
    }
    d->RG_Origem()->SetEnabled(false);
  }
};

// A block that commits by itself, as one step after the window's own save; with other work
// pending in the session it refuses.
void ExecutaPasso(const std::string& bloco, TValoresConsulta valores) {
  data::TDatabase& db = Database1();
  if (db.InTransaction())
    throw rtl::Exception("Grave ou cancele as alterações pendentes antes de continuar.");
  data::EmPasso(db, [&] { ExecutaComando(bloco, valores); });
}

}  // namespace

// ------------------------------------------------------------------------------ layout

void TF_Nota_Entrada_Detalhe_Novo::MontaTitulos() {
  Q_Titulo_Pagar->SetSQLText(kSqlTitulosDaNota);
  Q_Titulo_Pagar->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetDataType(data::ftFloat);
  Q_Titulo_Pagar->AfterOpen = [this](data::TDataSet& d) { Q_Titulo_PagarAfterOpen(d); };
  Q_Titulo_Pagar->AfterScroll = [this](data::TDataSet& d) { Q_Titulo_PagarAfterScroll(d); };
  Q_VerificaTransportadora =
      Own<data::TQuery>(this, "Q_VerificaTransportadora", "TQuery", &Database1());
  Q_VerificaTransportadora->SetSQLText(kSqlVerificaTransportadora);
  Q_VerificaTransportadora->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetDataType(data::ftFloat);

  b_add_vencimento->SetHint("Adiciona um novo registro");
  b_modifica_vencimento->SetHint("Edita o registro corrente");
  b_exclui_vencimento->SetHint("Exclui o registro corrente");
  b_add_vencimento->OnClick = [this](TObject* s) { b_add_vencimentoClick(s); };
  b_modifica_vencimento->OnClick = [this](TObject* s) { b_modifica_vencimentoClick(s); };
  b_exclui_vencimento->OnClick = [this](TObject* s) { b_exclui_vencimentoClick(s); };
  // The popup items click their button when it is enabled.
  auto clica = [](TSpeedButton* b) {
    if (b->Enabled()) b->Click();
  };
  AdicionaVencimento1->OnClick = [this, clica](TObject*) { clica(b_add_vencimento); };
  ModificaVencimento1->OnClick = [this, clica](TObject*) { clica(b_modifica_vencimento); };
  ExcluiVencimento1->OnClick = [this, clica](TObject*) { clica(b_exclui_vencimento); };
  viewTitulo->OnCellDblClick = [this, clica](TcxGridDBTableView*, TcxGridDBColumn*) {
    clica(b_modifica_vencimento);
  };
  viewTitulo->AddFooterSummary(viewTitulo->GetColumnByFieldName("VALOR_TITULO"), skSum, ",0.00");
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Titulo_PagarAfterOpen(data::TDataSet& d) {
  for (const char* c :
       {"VALOR_TITULO", "VALOR_PAGO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA"})
    if (data::TField* f = d.FindField(c)) f->SetDisplayFormat(",0.00");
  Q_Titulo_PagarAfterScroll(d);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Titulo_PagarAfterScroll(data::TDataSet& d) {
  if (Situacao() == "F") return;
  if (!d.Active() || d.IsEmpty()) {
    b_modifica_vencimento->SetEnabled(false);
    b_exclui_vencimento->SetEnabled(false);
    return;
  }
  const bool livre = v_credito_icms_ativo_permanente == 0;
  const bool retido = !d.FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA")->IsNull();
  b_modifica_vencimento->SetEnabled(livre);
  b_exclui_vencimento->SetEnabled(livre && !retido);
}

void TF_Nota_Entrada_Detalhe_Novo::controlaBotoesTitulosPagar() {
  std::vector<TControl*> botoes{b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento};
  if (vObrigatorioTituloPagar == 2) {
    for (TControl* b : botoes) b->SetEnabled(false);
    return;
  }
  if (contrato_despesa != 1) return;
  if (Q_Titulo_Pagar->Active() && !Q_Titulo_Pagar->IsEmpty()) {
    b_add_vencimento->SetEnabled(false);
    b_exclui_vencimento->SetEnabled(false);
    b_modifica_vencimento->SetEnabled(v_credito_icms_ativo_permanente == 0);
  } else {
    for (TControl* b : botoes) b->SetEnabled(false);
  }
}

// ------------------------------------------------------------------------ the add's checks

void TF_Nota_Entrada_Detalhe_Novo::verificaDivergenciaRateioItem() {
  data::TQuery& itens = *Q_Item_Entrada;
  if (!itens.Active()) ReabreDaNota(itens);
  data::TDataSet& nota = *MainTable;
  const bool porCategoria =
      Num(ValorConsulta(
          "SELECT OBJETO_CUSTO_ITEM_NOTA_ENTRADA FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA"
          " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
          {{"C", nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}})) == 1;
  const double descontos = Num(nota.FieldByName("DESCONTOS")->Value());
  const double produtos = Num(nota.FieldByName("TOTAL_PRODUTOS")->Value()) +
                          Num(nota.FieldByName("VALOR_SERVICO")->Value());
  std::string lista;
  for (itens.First(); !itens.Eof(); itens.Next()) {
    auto v = [&itens](const char* c) { return Num(itens.FieldByName(c)->Value()); };
    if (!porCategoria && v("APLICACAO_DIRETA") != 1) continue;
    const double base =
        vencimentos::BaseCustoItem(v("VALOR_TOTAL"), v("DESCONTO_NOTA"), descontos, produtos,
                                   v("VALOR_FRETE"), v("DESPESAS_ACESSORIAS"));
    const double rateado =
        Num(ValorConsulta("SELECT NVL(SUM(VALOR), 0) FROM ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"
                          " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND CODIGO_MATERIAL = :M"
                          "   AND CODIGO_ALMOXARIFADO = :A",
                          {{"N", SequencialNota()},
                           {"M", itens.FieldByName("CODIGO_MATERIAL")->Value()},
                           {"A", itens.FieldByName("CODIGO_ALMOXARIFADO")->Value()}}));
    if (!vencimentos::RateioDiverge(base, rateado)) continue;
    if (!lista.empty()) lista += ",";
    lista += Txt(itens.FieldByName("CODIGO_MATERIAL")->Value());
  }
  itens.First();
  if (lista.empty()) return;
  MessageDlg("Existem os itens (" + lista +
                 ") com divergência de rateio de custo. Necessário ajustar antes de adicionar os "
                 "títulos a pagar!",
             mtInformation, {mbOK});
  rtl::Abort();
}

bool TF_Nota_Entrada_Detalhe_Novo::Valida_GeracaoTitPagar_ImpostosRetidos(double nota) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT I.CODIGO_TIPO_IMPOSTO, MIN(I.DESCRICAO) DESCRICAO"
      "  FROM ZELTA_MAT.TRIBUTACAO_ENTRADA T"
      "  JOIN ZELTA_FIS.TIPO_IMPOSTO I ON I.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO"
      "  JOIN ZELTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA"
      " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :N AND NVL(I.RETENCAO_FONTE, 0) = 1"
      "   AND NVL(I.GERA_TITULO_PAGAR, 0) = 1"
      "   AND NOT EXISTS (SELECT 1 FROM ZELTA_FIS.TIPO_IMPOSTO_TITULO X"
      "                    WHERE X.CODIGO_TIPO_IMPOSTO = I.CODIGO_TIPO_IMPOSTO"
      "                      AND X.CODIGO_EMPRESA = N.CODIGO_EMPRESA)"
      " GROUP BY I.CODIGO_TIPO_IMPOSTO ORDER BY I.CODIGO_TIPO_IMPOSTO");
  q.ParamByName("N")->SetAsFloat(nota);
  q.Open();
  if (q.IsEmpty()) return true;
  std::vector<std::pair<std::string, std::string>> tipos;
  for (q.First(); !q.Eof(); q.Next())
    tipos.emplace_back(Txt(q.Fields()[0]->Value()), Txt(q.Fields()[1]->Value()));
  Application->MessageBox(vencimentos::MensagemImpostosSemConfiguracao(tipos), "Atenção",
                          MB_OK | MB_ICONWARNING);
  return false;
}

std::string TF_Nota_Entrada_Detalhe_Novo::sugereDataVencimento(int modo) {
  return vencimentos::SugereDataVencimento(modo, SequencialNota());
}

// ------------------------------------------------------------------------------ the add

void TF_Nota_Entrada_Detalhe_Novo::b_add_vencimentoClick(TObject*) {
  if (!b_add_vencimento->Enabled()) return;
  data::TQuery& nota = *MainTable;
  const double chave = SequencialNota();
  auto campo = [&nota](const char* c) { return nota.FieldByName(c)->Value(); };
  // 1, 2.
  verificaDivergenciaRateioItem();
  if (!Valida_GeracaoTitPagar_ImpostosRetidos(chave)) return;
  // 3. The note is stored before its titles are.
  flag = "Adiciona";
  if (!nota.Editing()) nota.Edit();
  Grava();
  nota.Edit();
  // 4. Every supplier title of the note counts, linked or its own.
  double total = Num(campo("VALOR_TOTAL"));
  if (total == 0 && NFE_transferenciaICMS == 1) total = ValorNotaTransferenciaICMS(chave);
  // 5. The supplier's advances: those paid for the note's orders attach by themselves, the
  // rest are offered.
  if (Vinculado(chave, total) < total) {
    auto* adiantamentos = new TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(nullptr, this);
    struct Libera {
      TForm* f;
      ~Libera() { f->Free(); }
    } libera{adiantamentos};
    const bool ha =
        adiantamentos->AbreTitulos(Txt(campo("CGC_FORNECEDOR")), campo("CODIGO_EMPRESA"));
    if (ha) {
      incluiAdiantamentoOrdemCompra(*adiantamentos->Q_Titulo_Adiantamento,
                                    Num(campo("VALOR_TOTAL")), chave);
      if (Vinculado(chave, total) < total && !adiantamentos->Q_Titulo_Adiantamento->IsEmpty())
        adiantamentos->ShowModal();
    }
  }
  // 6.
  const vencimentos::Saldo saldo = vencimentos::SaldoDaNota(Vinculado(chave, total), total);
  if (saldo.situacao == vencimentos::SaldoNota::TotalZero) {
    MessageDlg(
        "Atenção! Não é possível adicionar título, pois o valor total da nota é igual a "
        "zero!",
        mtWarning, {mbOK});
    return;
  }
  if (saldo.situacao == vencimentos::SaldoNota::Excedido) {
    MessageDlg(kMensagemExcedido, mtWarning, {mbOK});
    return;
  }
  const double restante = saldo.restante;
  // 7. The offset switch of the note's own company.
  const bool compensa = Num(ValorConsulta("SELECT NVL(MAX(UTILIZA_COMPENSACAO_FINANCEIRA), 0) FROM"
                                          " ZELTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                                          {{"E", campo("CODIGO_EMPRESA")}})) == 1;
  InseriuCompensacao = false;
  // 8. The supplier's open receivables as a client, offered for offset.
  if (Num(campo("DEVOLUCAO")) == 0) {
    LimpaClausulaIn(TF_Nota_Entrada_Detalhe_Titulos_Compensacao::kChaveClausulaIn);
    const double aberto =
        compensa ? Num(ValorConsulta(
                       "SELECT NVL(SUM(CASE WHEN ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO("
                       "T.SEQUENCIAL_TITULO_RECEBER) > 0 THEN ZELTA_FIN.PKG_TITULO_RECEBER"
                       ".VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) ELSE 0 END), 0)"
                       " FROM ZELTA_FIN.TITULO_RECEBER T"
                       " WHERE T.CODIGO_CLIENTE = :C AND T.DATA_BAIXA IS NULL",
                       {{"C", campo("CODIGO_CLIENTE_FORNECEDOR")}}))
                 : 0;
    if (aberto > 0 &&
        MessageDlg("Existem Títulos a Receber abertos a compensar. Deseja utiliza-los?",
                   mtConfirmation, mbYesNo) == mrYes) {
      auto* receber = new TF_Nota_Entrada_Detalhe_Titulos_Compensacao(nullptr);
      struct Libera {
        TForm* f;
        ~Libera() { f->Free(); }
      } libera{receber};
      receber->SetCaption("Adicionar Títulos a Receber");
      receber->vSequencialNotaEntrada = chave;
      if (receber->AbreTitulos(campo("CODIGO_CLIENTE_FORNECEDOR"), campo("CODIGO_INDICE"),
                               campo("CODIGO_EMPRESA"))) {
        receber->ShowModal();
        InseriuCompensacao = receber->InseriuCompensacao;
      }
    }
  }
  // 9, 10.
  const double retido = Retido(chave);
  double novo = 0;
  if (vencimentos::GeraTitulo(restante, retido)) {
    // 11. Local company.
    const rtl::Variant empresa = campo("CODIGO_EMPRESA");
    rtl::Variant local = BuscaValor("ZELTA_FIN.PARAMETROS", "CODIGO_EMPRESA_LOCAL_TIT_PAGAR",
                                    "CODIGO_EMPRESA", EmpresaAtual());
    if (local.IsNull())
      local = ValorConsulta(
          "SELECT CODIGO_EMPRESA_LOCAL FROM ZELTA_FIN.PARAMETRO_LOCAL_COBRANCA"
          " WHERE USUARIO = TRIM(USER) AND CODIGO_EMPRESA = :E",
          {{"E", empresa}});
    if (local.IsNull()) local = EmpresaAtual();
    // 12. Payee.
    rtl::Variant favorecido = campo("CODIGO_FORNECEDOR");
    if (Num(favorecido) == 0) {
      favorecido = campo("CODIGO_CLIENTE");
      const bool fornecedor =
          !ValorConsulta(
               "SELECT 1 FROM ZELTA_VEN.ENTIDADE E"
               "  JOIN ZELTA_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE"
               "  JOIN ZELTA_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE"
               " WHERE E.CODIGO_ENTIDADE = :C AND T.CODIGO_TIPO_ENTIDADE = 3",
               {{"C", favorecido}})
               .IsNull();
      if (!fornecedor) {
        MessageDlg("Atenção! Este cliente não é um fornecedor!", mtWarning, {mbOK});
        rtl::Abort();
      }
    }
    // 13.
    ReabreDaNota(*Q_VerificaTransportadora);
    if (Num(Q_VerificaTransportadora->FieldByName("GERA_TITULO_FRETE_AUTO")->Value()) != 0)
      GeraTitulosPlanoTransportadora(total, empresa, local, favorecido);
    else
      novo = AdicionaTituloManual(total, restante, retido, empresa, local, favorecido);
  }
  // 14. The offsets tie to the new title, or to the list's current one; never to its value.
  if (compensa) {
    if (novo == 0) {
      ReabreDaNota(*Q_Titulo_Pagar);
      if (!Q_Titulo_Pagar->IsEmpty())
        novo = Num(Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
    }
    if (novo != 0) {
      if (InseriuCompensacao)
        ExecutaPasso(
            "UPDATE ZELTA_MAT.NOTA_ENTRADA_COMPENSACAO SET SEQUENCIAL_TITULO_PAGAR = :T"
            " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND SEQUENCIAL_TITULO_RECEBER IN"
            " (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 3)",
            {{"T", novo}, {"N", chave}});
      else if (ValorConsulta("SELECT 1 FROM ZELTA_MAT.NOTA_ENTRADA_COMPENSACAO"
                             " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND SEQUENCIAL_TITULO_PAGAR = :T",
                             {{"N", chave}, {"T", novo}})
                   .IsNull() &&
               !ValorConsulta(
                    "SELECT 1 FROM ZELTA_MAT.NOTA_ENTRADA_COMPENSACAO"
                    " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND SEQUENCIAL_TITULO_PAGAR IS NULL",
                    {{"N", chave}})
                    .IsNull())
        // The receivables already offset on the note, not yet tied to a title, tie to it.
        ExecutaPasso(
            "UPDATE ZELTA_MAT.NOTA_ENTRADA_COMPENSACAO SET SEQUENCIAL_TITULO_PAGAR = :T"
            " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND SEQUENCIAL_TITULO_PAGAR IS NULL",
            {{"T", novo}, {"N", chave}});
    }
    ReabreCompensacao();
  }
  // 15.
  ReabreDaNota(*Q_Titulo_Pagar);
  habilitaDesabilitaCampos();
}

void TF_Nota_Entrada_Detalhe_Novo::GeraTitulosPlanoTransportadora(double total,
                                                                  const rtl::Variant& empresa,
                                                                  const rtl::Variant& local,
                                                                  const rtl::Variant& favorecido) {
  data::TQuery& nota = *MainTable;
  auto campo = [&nota](const char* c) { return nota.FieldByName(c)->Value(); };
  if (!EspecieDaCategoriaPermitida(campo("SEQUENCIAL_CATEGORIA_ENTRADA"))) {
    MessageDlg("Espécie de Título não permitida para o usuário! Por favor, verifique!", mtWarning,
               {mbOK});
    rtl::Abort();
  }
  data::TQuery& plano = *Q_VerificaTransportadora;
  std::vector<vencimentos::ParcelaPlano> parcelas;
  for (plano.First(); !plano.Eof(); plano.Next())
    parcelas.push_back({static_cast<int>(Num(plano.FieldByName("NUMERO")->Value())),
                        Num(plano.FieldByName("PERCENTUAL")->Value()),
                        static_cast<int>(Num(plano.FieldByName("DIAS_VENCIMENTO")->Value()))});
  const bool aprova = Txt(plano.FieldByName("CRITERIO_APROVACAO_PARCELAS")->Value()) == "S" &&
                      Num(plano.FieldByName("ULTIMA_PARCELA")->Value()) > 1;
  const double chave = SequencialNota();
  data::TDatabase& db = Database1();
  // The parcels commit together, after the note's own save.
  if (db.InTransaction())
    throw rtl::Exception("Grave ou cancele as alterações pendentes antes de continuar.");
  data::EmPasso(db, [&] {
    // What is owed is read again under the note's lock: another clerk may have added titles.
    const double restante = total - Vinculado(chave, total);
    TravaNota(chave);
    const double restanteTravado = total - Vinculado(chave, total);
    if (Arredonda(2, restanteTravado) < Arredonda(2, restante) || restanteTravado <= 0)
      throw rtl::Exception(kMensagemExcedido);
    const double entrada = std::floor(Num(campo("DATA_ENTRADA")));
    for (const vencimentos::ParcelaTitulo& p :
         vencimentos::ParcelasPlano(parcelas, restanteTravado, Retido(chave))) {
      const double titulo = static_cast<double>(ProximoSequencial("ZELTA_FIN.SQ_TITULO_PAGAR"));
      const rtl::Variant vence(rtl::TDateTime(entrada + p.dias));
      ExecutaComando(
          "INSERT INTO ZELTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR,"
          " DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, NUMERO_TITULO,"
          " MULTA, MORA_DIARIA, DESCONTO, VALOR_PAGO, ABATIMENTO, DESPESAS, DESCONTO_DIARIO,"
          " JUROS_MULTA, JUROS_MORA, SEQUENCIAL_ESPECIE_TITULO, ORIGEM, CODIGO_INDICE,"
          " NUMERO_TITULO_BANCO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL,"
          " USUARIO_CRIACAO, DATA_CRIACAO)"
          " VALUES (:T, :F, :EMISSAO, :V, :V, :VALOR, :NUMERO, 0, 0, 0, 0, 0, 0, 0, 0, 0,"
          " NVL((SELECT MAX(SEQUENCIAL_ESPECIE_DEFAULT) FROM ZELTA_MAT.PARAMETRO_MATERIAIS"
          "   WHERE CODIGO_EMPRESA = :E), (SELECT MAX(SEQUENCIAL_ESPECIE_TITULO)"
          "   FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA C JOIN ZELTA_MAT.NOTA_ENTRADA N"
          "     ON N.SEQUENCIAL_CATEGORIA_ENTRADA = C.SEQUENCIAL_CATEGORIA_ENTRADA"
          "  WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N)), 'M', :INDICE, '.', :N, :E, :L, USER, SYSDATE)",
          {{"T", titulo},
           {"F", favorecido},
           {"EMISSAO", rtl::Variant(rtl::TDateTime(entrada))},
           {"V", vence},
           {"VALOR", p.valor},
           {"NUMERO", NumeroTitulo(chave, empresa, campo("NUMERO_COMPLEMENTO"))},
           {"INDICE", campo("CODIGO_INDICE")},
           {"N", chave},
           {"E", empresa},
           {"L", local}});
      ExecutaComando(
          "BEGIN ZELTA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA,"
          " :SEQUENCIAL_TITULO_PAGAR); END;",
          {{"SEQUENCIAL_NOTA_ENTRADA", chave}, {"SEQUENCIAL_TITULO_PAGAR", titulo}});
      if (aprova && p.numero == parcelas.front().numero)
        ExecutaComando(
            "BEGIN ZELTA.PKG_RPL.ENABLE_REPLICATION_MODE;"
            " UPDATE ZELTA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A'"
            "  WHERE SEQUENCIAL_TITULO_PAGAR = :T AND NVL(SITUACAO_APROVACAO, 'N') <> 'A';"
            " ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE; END;",
            {{"T", titulo}});
    }
  });
  ReabreDaNota(*Q_Titulo_Pagar);
  Q_Titulo_Pagar->Last();
}

double TF_Nota_Entrada_Detalhe_Novo::AdicionaTituloManual(double total, double restante,
                                                          double retido,
                                                          const rtl::Variant& empresa,
                                                          const rtl::Variant& local,
                                                          const rtl::Variant& favorecido) {
  data::TQuery& nota = *MainTable;
  auto campo = [&nota](const char* c) { return nota.FieldByName(c)->Value(); };
  const double chave = SequencialNota();
  // 1. Species right.
  if (!EspecieDaCategoriaPermitida(campo("SEQUENCIAL_CATEGORIA_ENTRADA")) &&
      ValorConsulta("SELECT 1 FROM ZELTA_MAT.PARAMETRO_MATERIAIS P"
                    "  JOIN ZELTA_FIN.ESPECIE_TITULO_USUARIO E"
                    "    ON E.ID_ESPECIE_TITULO = P.SEQUENCIAL_ESPECIE_DEFAULT"
                    " WHERE P.CODIGO_EMPRESA = :E AND E.USUARIO = UPPER(TRIM(USER))",
                    {{"E", empresa}})
          .IsNull()) {
    MessageDlg("Espécie de Título não permitida para o usuário! Verifique!", mtError, {mbOK});
    rtl::Abort();
  }
  // 2. Suggested date.
  LimpaClausulaIn(70);
  ReabreDaNota(*Q_BO);
  ReabreDaNota(*Q_Ordem_Compra_Entregue);
  std::string sugerida;
  if (!Q_BO->IsEmpty()) {
    for (Q_BO->First(); !Q_BO->Eof(); Q_BO->Next())
      InsereClausulaIn(70, Q_BO->FieldByName("SEQUENCIAL_PEDIDO")->Value());
    sugerida = sugereDataVencimento(0);
  } else if (!Q_Ordem_Compra_Entregue->IsEmpty()) {
    sugerida = sugereDataVencimento(1);
  }
  // 3. The payables list on no title, a new one inserted.
  TListaPagar lista(Application);
  lista.Abre(0);
  lista->titulo = true;
  data::TQuery& t = *lista->Q_TituloPagar;
  // Saved at once or later with another value, the title stays within the note.
  LimitaAoSaldo(t, chave, total);
  t.Insert();
  const rtl::Variant novo = t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
  auto define = [&t](const char* c, const rtl::Variant& v) { t.FieldByName(c)->SetValue(v); };
  // 4.
  define("SEQUENCIAL_NOTA_ENTRADA", chave);
  define("CODIGO_EMPRESA", empresa);
  define("CODIGO_EMPRESA_LOCAL", local);
  // 5. Minimum days and the commercial agreement's discount.
  const double entrada = std::floor(Num(campo("DATA_ENTRADA")));
  const int dias = static_cast<int>(Num(ValorConsulta(
      "SELECT NVL(DIAS_MINIMO_VENCIMENTO, 0) FROM ZELTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :E",
      {{"E", empresa}})));
  // 6. Due date.
  double sugeridaDia = 0;
  if (!sugerida.empty()) {
    InsereDataVencimentoTitulo = "S";
    try {
      sugeridaDia = std::floor(rtl::StrToDate(sugerida).Value);
    } catch (const rtl::Exception&) {
      sugeridaDia = std::floor(rtl::Date().Value);
    }
  } else {
    InsereDataVencimentoTitulo = "";
  }
  const rtl::Variant vence(
      rtl::TDateTime(vencimentos::VencimentoTitulo(entrada, dias, sugeridaDia)));
  // 7.
  define("CODIGO_FORNECEDOR", favorecido);
  define("DATA_EMISSAO", rtl::Variant(rtl::TDateTime(entrada)));
  define("DATA_VENCIMENTO_ORIGINAL", vence);
  define("DATA_VENCIMENTO", vence);
  define("ORIGEM", std::string("M"));
  define("VALOR", restante - retido);
  define("NUMERO_TITULO_BANCO", std::string("."));
  if (data::TField* f = t.FindField("CODIGO_EMPENHO"))
    f->SetValue(
        BuscaValor("ZELTA_MAT.FORNECEDOR", "CODIGO_EMPENHO", "CODIGO_FORNECEDOR", favorecido));
  define("CODIGO_INDICE", campo("CODIGO_INDICE"));
  if (data::TField* f = t.FindField("DESCRICAO_INDICE"))
    f->SetValue(
        BuscaValor("ZELTA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", campo("CODIGO_INDICE")));
  define("NUMERO_TITULO", NumeroTitulo(chave, empresa, campo("NUMERO_COMPLEMENTO")));
  if (data::TField* f = t.FindField("RAZAO_SOCIAL_FORNECEDOR"))
    f->SetValue(
        BuscaValor("ZELTA_MAT.Fornecedor", "Razao_Social", "CODIGO_FORNECEDOR", favorecido));
  // 8. Titles inserted straight away: one of no value is dropped, the rest stored at once.
  if (Num(LeConfiguracao("insere_titulo_automatico_nf")) == 1) {
    if (Num(t.FieldByName("VALOR")->Value()) <= 0) {
      t.Cancel();
      return 0;
    }
    data::TDatabase& db = Database1();
    if (db.InTransaction())
      throw rtl::Exception("Grave ou cancele as alterações pendentes antes de continuar.");
    db.StartTransaction();
    try {
      t.Post();
      t.ApplyUpdates();
      db.Commit();
    } catch (...) {
      if (db.InTransaction()) db.Rollback();
      t.CancelUpdates();
      throw;
    }
    t.CommitUpdates();
    t.Close();
    t.ParamByName("CHAVE")->SetValue(novo);
    t.Open();
    t.Edit();
    (void)total;
  }
  // 9. The detail window on the new title; it empties both due dates when none was suggested.
  lista.PreparaDetalhe();
  lista->F_Titulo_Pagar_Detalhe->SetAtivaOuDesativa(1);
  lista->F_Titulo_Pagar_Detalhe->ShowModal();
  // 10. (the list goes with `lista`)
  return ValorConsulta("SELECT 1 FROM ZELTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                       {{"T", novo}})
                 .IsNull()
             ? 0
             : Num(novo);
}

void TF_Nota_Entrada_Detalhe_Novo::incluiAdiantamentoOrdemCompra(data::TQuery& adiantamentos,
                                                                 double totalNota, double nota) {
  ReabreDaNota(*Q_Ordem_Compra_Entregue);
  data::TQuery& ordens = *Q_Ordem_Compra_Entregue;
  for (ordens.First(); !ordens.Eof(); ordens.Next()) {
    if (Vinculado(nota, totalNota) >= totalNota) break;
    // The order's year and number compared as numbers: nothing of them reaches a statement.
    const rtl::Variant emissao = ordens.FieldByName("DATA_EMISSAO")->Value();
    if (emissao.IsNull()) continue;
    const double ano = std::stod(rtl::FormatDateTime("yyyy", rtl::TDateTime(emissao.AsFloat())));
    const double numero = Num(ordens.FieldByName("NUMERO_ORDEM_COMPRA")->Value());
    bool achou = false;
    adiantamentos.First();
    while (!adiantamentos.Eof() && !achou) {
      achou = Num(adiantamentos.FieldByName("ANO_ORDEM_COMPRA")->Value()) == ano &&
              Num(adiantamentos.FieldByName("NUMERO_ORDEM_COMPRA")->Value()) == numero;
      if (!achou) adiantamentos.Next();
    }
    if (!achou) continue;
    if (adiantamentos.FieldByName("DATA_BAIXA")->IsNull()) continue;
    const rtl::Variant titulo = adiantamentos.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
    const double devido = totalNota - Vinculado(nota, totalNota);
    ExecutaPasso(
        "UPDATE ZELTA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :N"
        " WHERE SEQUENCIAL_TITULO_PAGAR = :T AND DATA_BAIXA IS NOT NULL",
        {{"N", nota}, {"T", titulo}});
    // The part the note uses: its link row when the database wrote one, else what the
    // advance's open balance covers of what was owed.
    double compensado =
        Num(ValorConsulta("SELECT NVL(SUM(VALOR_PAGO), 0) FROM ZELTA_MAT.VENCIMENTOS_NOTA"
                          " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND SEQUENCIAL_TITULO_PAGAR = :T",
                          {{"N", nota}, {"T", titulo}}));
    if (compensado == 0)
      compensado = std::min(devido, Num(adiantamentos.FieldByName("VALOR_ABERTO")->Value()));
    MessageDlg("Atenção! Adiantamento gerado a partir da Ordem de Compra " +
                   rtl::FormatFloat("0", ano) + "/" + rtl::FormatFloat("0", numero) +
                   " incluído automaticamente.\rTítulo: " +
                   Txt(adiantamentos.FieldByName("NUMERO_TITULO")->Value()) +
                   " Valor Compensado: " + rtl::FormatFloat("0.00", compensado),
               mtInformation, {mbOK});
  }
  adiantamentos.Close();
  adiantamentos.Open();
}

// ------------------------------------------------------------------------ modify, delete

void TF_Nota_Entrada_Detalhe_Novo::b_modifica_vencimentoClick(TObject*) {
  if (!b_modifica_vencimento->Enabled()) return;
  data::TQuery& q = *Q_Titulo_Pagar;
  if (!q.Active() || q.IsEmpty()) return;
  flag = "Modifica";
  ImportandoXML = false;
  {
    TListaPagar lista(Application);
    lista.Abre(Num(q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()));
    if (lista->Q_TituloPagar->IsEmpty()) {
      MessageDlg("Usuário não possui direitos para alterar este vencimento !", mtInformation,
                 {mbOK});
    } else {
      lista.PreparaDetalhe();
      const std::string s = Situacao();
      const bool fechada = !s.empty() && (s[0] == 'C' || s[0] == 'F' || s[0] == 'R');
      ReabreDaNota(*Q_VerificaTransportadora);
      lista->F_Titulo_Pagar_Detalhe->SetNotaEntradaFechado(
          fechada ||
          Num(Q_VerificaTransportadora->FieldByName("GERA_TITULO_FRETE_AUTO")->Value()) == 1);
      double total = Num(MainTable->FieldByName("VALOR_TOTAL")->Value());
      if (total == 0 && NFE_transferenciaICMS == 1)
        total = ValorNotaTransferenciaICMS(SequencialNota());
      LimitaAoSaldo(*lista->Q_TituloPagar, SequencialNota(), total);
      lista->B_Altera->Click();
    }
  }
  ReabreDaNota(q);
}

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_vencimentoClick(TObject*) {
  if (!b_exclui_vencimento->Enabled()) return;
  data::TQuery& q = *Q_Titulo_Pagar;
  if (!q.Active() || q.IsEmpty()) return;
  const double chave = SequencialNota();
  b_exclui_vencimento->SetEnabled(false);
  struct Reativa {
    TF_Nota_Entrada_Detalhe_Novo& j;
    ~Reativa() {
      data::TQuery& t = *j.Q_Titulo_Pagar;
      j.b_exclui_vencimento->SetEnabled(t.Active() && !t.IsEmpty() &&
                                        j.v_credito_icms_ativo_permanente == 0);
      if (j.tbsTituloReceber->TabVisible()) j.ReabreDaNota(*j.Q_Titulo_Compensacao);
    }
  } reativa{*this};
  ReabreDaNota(*Q_VerificaTransportadora);
  const std::string origem = Txt(q.FieldByName("ORIGEM")->Value());
  if (Num(Q_VerificaTransportadora->FieldByName("GERA_TITULO_FRETE_AUTO")->Value()) != 0) {
    // The plan's titles go together; advances and contracts are only detached.
    ExecutaPasso(
        "BEGIN\n"
        "  UPDATE ZELTA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL\n"
        "   WHERE ORIGEM IN ('A', 'T') AND (SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA\n"
        "      OR SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR\n"
        "           FROM ZELTA_MAT.VENCIMENTOS_NOTA V\n"
        "          WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA));\n"
        "  DELETE FROM ZELTA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = "
        ":SEQUENCIAL_NOTA\n"
        "     AND SEQUENCIAL_TITULO_PAGAR IN (SELECT T.SEQUENCIAL_TITULO_PAGAR\n"
        "           FROM ZELTA_FIN.TITULO_PAGAR T WHERE T.ORIGEM IN ('A', 'T'));\n"
        "  DELETE FROM ZELTA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR IN\n"
        "         (SELECT T.SEQUENCIAL_TITULO_PAGAR FROM ZELTA_FIN.TITULO_PAGAR T\n"
        "           WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA);\n"
        "  DELETE FROM ZELTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA;\n"
        "END;",
        {{"SEQUENCIAL_NOTA", chave}});
    ReabreDaNota(q);
    return;
  }
  if (origem != "A" && origem != "T") {
    const rtl::Variant tributacao = q.FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA")->Value();
    {
      TListaPagar lista(Application);
      lista.Abre(Num(q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()));
      if (lista->Q_TituloPagar->IsEmpty()) {
        MessageDlg("Usuário não possui direitos para excluir este vencimento !", mtInformation,
                   {mbOK});
        return;
      }
      lista->v_origem = "O";
      TJanelaTituloPagarDetalhe* d = lista->F_Titulo_Pagar_Detalhe;
      if (!d) throw rtl::Exception("A janela de detalhe do título a pagar não está disponível.");
      d->ExcluiRegistro(lista->Q_TituloPagar);
    }
    // The withheld-tax titles follow the note's remaining titles, in the note's own company.
    ExecutaPasso(
        "BEGIN zelta_fin.pkg_titulo_pagar.atualizaimpostotitulodatapgto(:SEQUENCIAL_NOTA,"
        " :TRIBUTACAO, :EMPRESA); END;",
        {{"SEQUENCIAL_NOTA", chave},
         {"TRIBUTACAO", tributacao},
         {"EMPRESA", MainTable->FieldByName("CODIGO_EMPRESA")->Value()}});
    ReabreDaNota(q);
    habilitaDesabilitaCampos();
    return;
  }
  if (origem == "A" && MessageDlg("Deseja DESVINCULAR o título de adiantamento da Nota?",
                                  mtConfirmation, mbYesNo) != mrYes)
    rtl::Abort();
  // An advance or a contract title stays; only its tie to the note goes.
  const rtl::Variant titulo = q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
  ExecutaPasso(
      "BEGIN\n"
      "  UPDATE ZELTA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL\n"
      "   WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO;\n"
      "  DELETE FROM ZELTA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA\n"
      "     AND SEQUENCIAL_TITULO_PAGAR = :TITULO;\n"
      "END;",
      {{"SEQUENCIAL_NOTA", chave}, {"TITULO", titulo}});
  ReabreDaNota(q);
}
