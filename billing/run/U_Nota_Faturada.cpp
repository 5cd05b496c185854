#include "billing/run/U_Nota_Faturada.h"

#include <string>

#include "billing/run/ImpressaoNotaFaturada.h"
#include "billing/run/Receituario.h"
#include "billing/run/U_AtualizaObservacaoNota.h"
#include "billing/run/U_Faturamento.h"
#include "billing/run/U_Faturamento_Nota_Saida.h"
#include "billing/run/U_Nota_Faturada_Volumes.h"
#include "billing/run/U_Nota_Fiscal_Cancela.h"
#include "billing/run/U_Receituarios.h"
#include "finance/receivables/JanelasFaturamento.h"
#include "frame/routines/Consulta.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/LinhasAlteradas.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/routines/U_ZELTA.h"
#include "freight/U_GerarFrete.h"
#include "freight/U_Nota_Faturada_CTRC.h"
#include "platform/print/DataSetPipeline.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "printouts/ConsultasDuplicata.h"

using namespace vcl;

TF_Nota_Faturada_Lista* F_Nota_Faturada = nullptr;

namespace {

constexpr TColor kVerde = clGreen;
constexpr TColor kPreto = clBlack;
constexpr TColor kCinza = clGray;
constexpr TColor kDenegada = static_cast<TColor>(10853917);
constexpr TColor kAmareloClaro = static_cast<TColor>(11599871);
constexpr TColor kCianoClaro = static_cast<TColor>(16777183);

TColor CorSituacao(const std::string& descricao) {
  if (descricao == "Gerada") return kVerde;
  if (descricao == "Cancelada") return kCinza;
  if (descricao == "Denegada") return kDenegada;
  return kPreto;
}

struct Coluna {
  const char* campo;
  const char* titulo;
  int largura;
  bool somenteLeitura;
};

constexpr Coluna kColunas[] = {
    {"NUMERO_PEDIDO", "Pedido", 56, true},
    {"SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria", 70, false},
    {"NOTA_SAIDA", "Nota Fiscal", 80, true},
    {"CODIGO_CLIENTE", "Cliente", 60, true},
    {"RAZAO_SOCIAL", "Razão Social", 192, true},
    {"NOME_FANTAZIA", "Fantasia", 0, true},
    {"VALOR_TOTAL", "Valor", 79, true},
    {"DESCRICAO_SITUACAO", "Situação", 76, true},
    {"BOLETO", "Boleto", 52, true},
    {"DUPLICATA", "Duplicata", 70, true},
    {"SELO_FISCAL_NUMERO", "Selo Fiscal", 70, false},
    {"SELO_FISCAL_DIGITO", "Díg.", 29, false},
    {"SELO_FISCAL_SERIE", "Serie", 40, false},
    {"DATA_EMISSAO", "Emissão", 86, false},
    {"DATA_SAIDA", "Saída", 86, false},
};

std::string Texto(const rtl::Variant& v) { return v.IsNull() ? std::string() : v.AsString(); }
double Numero(const rtl::Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); }

TCargaNotas CargaDoFaturamento() {
  TCargaNotas c;
  if (!F_Faturamento || !F_Faturamento->Q_Romaneio->Active() ||
      F_Faturamento->Q_Romaneio->IsEmpty())
    return c;
  data::TQuery& r = *F_Faturamento->Q_Romaneio;
  c.sequencial_romaneio = r.FieldByName("SEQUENCIAL_ROMANEIO")->Value();
  c.codigo_empresa = r.FieldByName("CODIGO_EMPRESA")->Value();
  c.zavarudi = Numero(r.FieldByName("ZAVARUDI")->Value());
  c.distribuir = Texto(r.FieldByName("DISTRIBUIR")->Value());
  if (F_Faturamento->Q_Empresa->Active() && !F_Faturamento->Q_Empresa->IsEmpty())
    c.empresa_escolhida = F_Faturamento->Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value();
  c.distribuido = F_Faturamento->distribuido;
  return c;
}

void Reabre(data::TQuery& q, const rtl::Variant& romaneio,
            const std::string& parametro = "ROMANEIO") {
  q.Close();
  q.ParamByName(parametro)->SetValue(romaneio);
  q.Open();
}

}  // namespace

TSpeedButton* TF_Nota_Faturada_Lista::Botao(const std::string& nome, const std::string& legenda,
                                            int topo, const std::string& dica) {
  auto* b = new TSpeedButton(this);
  b->SetName(nome);
  b->SetParent(Panel1);
  b->SetCaption(legenda);
  b->SetBounds(8, topo, 118, 26);
  if (!dica.empty()) {
    b->SetHint(dica);
    b->SetShowHint(true);
  }
  return b;
}

TF_Nota_Faturada_Lista::TF_Nota_Faturada_Lista(TComponent* AOwner) : TF_EntryGrid2(AOwner) {
  F_Nota_Faturada = this;
  // The receivables rules link a title to the current invoice while this list exists.
  DefineNotaFaturada([this] {
    TNotaFaturadaAtual nota;
    if (Q_Nota_Fiscal->Active() && !Q_Nota_Fiscal->IsEmpty()) {
      nota.sequencial_pedido = Q_Nota_Fiscal->FieldByName("SEQUENCIAL_PEDIDO")->Value();
      nota.sequencial_nota_saida = Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
    }
    return nota;
  });
  SetName("F_Nota_Faturada");
  SetCaption("Notas Faturadas");
  SetBorderStyle(bsSizeable);
  SetBounds(0, 0, 1200, 560);
  // Only "&Sair" of the base tool strip stays; the actions live on the side panel.
  for (TControl* c : {static_cast<TControl*>(B_Novo), static_cast<TControl*>(B_Altera),
                      static_cast<TControl*>(B_Exclui), static_cast<TControl*>(B_Filtro),
                      static_cast<TControl*>(B_Print), static_cast<TControl*>(Separador1),
                      static_cast<TControl*>(Separador2)})
    c->SetVisible(false);
  for (TMenuItem* m : {Novo1, Altera1, Exclui1, Filtro1, Imprime1, Sair1, N1, N2, N3, Permisses1}) {
    m->SetEnabled(false);
    m->SetVisible(false);
  }

  Q_Nota_Fiscal = Own<data::TQuery>(this, "Q_Nota_Fiscal", "TQuery", &Database1());
  Q_Nota_Fiscal->SetSQLText(kSqlNotaFiscal);
  Q_Nota_Fiscal->ParamByName("ROMANEIO")->SetDataType(data::ftFloat);
  Upd_Nota_Fiscal = Own<data::TUpdateSQL>(this, "Upd_Nota_Fiscal", "TUpdateSQL");
  Upd_Nota_Fiscal->SetInsertSQL(rtl::TStringList{kSqlNotaInsere});
  Upd_Nota_Fiscal->SetModifySQL(rtl::TStringList{kSqlNotaAltera});
  Upd_Nota_Fiscal->SetDeleteSQL(rtl::TStringList{kSqlNotaExclui});
  Q_Nota_Fiscal->SetCachedUpdates(true);
  Q_Nota_Fiscal->SetUpdateObject(Upd_Nota_Fiscal);
  Q_Nota_Fiscal->AfterOpen = [](data::TDataSet& d) {
    for (const char* campo :
         {"VALOR_TOTAL", "FRETE", "QUANTIDADE_VOLUMES", "PESO_BRUTO", "PESO_LIQUIDO",
          "TOTAL_PRODUTOS"})
      if (data::TField* f = d.FindField(campo)) f->SetDisplayFormat(",0.00");
  };
  Q_Nota_Fiscal->AfterScroll = [this](data::TDataSet& d) { Q_Nota_FiscalAfterScroll(d); };
  Q_Nota_Fiscal->AfterInsert = [this](data::TDataSet& d) { Q_Nota_FiscalAfterInsert(d); };
  Q_Nota_Fiscal->BeforePost = [this](data::TDataSet& d) { Q_Nota_FiscalBeforePost(d); };
  Q_Nota_Fiscal->AfterPost = [this](data::TDataSet& d) { Q_Nota_FiscalAfterPost(d); };
  Q_Nota_Fiscal->BeforeDelete = [this](data::TDataSet& d) { Q_Nota_FiscalBeforeDelete(d); };
  Q_Nota_Fiscal->AfterDelete = [this](data::TDataSet& d) { Q_Nota_FiscalAfterDelete(d); };
  DS_Nota_Fiscal = Own<data::TDataSource>(this, "DS_Nota_Fiscal", "TDataSource");
  DS_Nota_Fiscal->SetDataSet(Q_Nota_Fiscal);
  MainTable = Q_Nota_Fiscal;

  auto consulta = [this](const char* nome, const char* sql) {
    auto* q = Own<data::TQuery>(this, nome, "TQuery", &Database1());
    q->SetSQLText(sql);
    return q;
  };
  Q_Total = consulta("Q_Total", kSqlTotalRomaneio);
  Q_Peso_Romaneio = consulta("Q_Peso_Romaneio", kSqlPesoRomaneio);
  Q_Parametros = consulta("Q_Parametros", kSqlParametrosNota);
  Q_VerificaBExcluir = consulta("Q_VerificaBExcluir", kSqlVerificaBExcluir);
  Q_Distribuido = consulta("Q_Distribuido", kSqlDistribuido);
  Q_VerificaZavarudi = consulta("Q_VerificaZavarudi", kSqlVerificaZavarudi);
  Q_VerificaDistribuicao = consulta("Q_VerificaDistribuicao", kSqlVerificaDistribuicao);
  Q_ItemPedidoLote = consulta("Q_ItemPedidoLote", kSqlItemPedidoLote);
  Q_Receituario = consulta("Q_Receituario", kSqlReceituarioEmissoes);
  Q_VerificaFreteCTRC = consulta("Q_VerificaFreteCTRC", kSqlVerificaFreteCTRC);
  Q_Romaneio = consulta("Q_Romaneio", kSqlRomaneioTransportadora);
  DS_Peso_Romaneio = Own<data::TDataSource>(this, "DS_Peso_Romaneio", "TDataSource");
  DS_Peso_Romaneio->SetDataSet(Q_Peso_Romaneio);

  Panel1 = new TPanel(this);
  Panel1->SetName("Panel1");
  Panel1->SetParent(this);
  Panel1->SetAlign(alRight);
  Panel1->SetWidth(134);
  Panel1->SetCaption("");
  b_Adiciona = Botao("b_Adiciona", "&Adiciona", 4, "Inclui uma nota fiscal");
  b_modifica = Botao("b_modifica", "&Modifica", 31, "Altera a nota fiscal");
  b_excluir = Botao("b_excluir", "&Exclui", 58, "Exclui a nota fiscal");
  b_Cancelar = Botao("b_Cancelar", "&Cancela", 85, "Cancela a nota fiscal");
  b_receituario = Botao("b_receituario", "&Receituário", 120,
                        "Emite e imprime os receituários agronômicos das notas selecionadas");
  b_imprime_nota = Botao("b_imprime_nota", "&Nota Fiscal", 150);
  b_imprime_boleto = Botao("b_imprime_boleto", "&Boleto", 177);
  b_imprime_duplicata = Botao("b_imprime_duplicata", "&Duplicata", 204);
  b_Selecionar = Botao("b_Selecionar", "Selecionar &Todos", 238);
  b_volumes = Botao("b_volumes", "&Alterar Volumes", 265);
  b_Exportacao_Frete = Botao("b_Exportacao_Frete", "Gerar CTRC", 292,
                             "Conhecimentos de frete das notas selecionadas");
  SpeedButton2 = Botao("SpeedButton2", "Alterar Obs", 326);
  SpeedButton1 = Botao("SpeedButton1", "Liberar Notas", 353);
  b_ordem_entrega = Botao("b_ordem_entrega", "&Ordem Entrega", 380);
  B_Desfazer = Botao("B_Desfazer", "&Desfazer", 414, "Desfaz o faturamento do pedido");
  b_Exportacao_Frete->OnClick = [this](TObject* s) { b_Exportacao_FreteClick(s); };
  // Bank slips of the load's invoices (U_Nota_Faturada_Boleto.cpp).
  b_imprime_boleto->OnClick = [this](TObject* s) { b_imprime_boletoClick(s); };
  b_Adiciona->OnClick = [this](TObject* s) { b_AdicionaClick(s); };
  b_modifica->OnClick = [this](TObject* s) { b_modificaClick(s); };
  b_excluir->OnClick = [this](TObject* s) { b_excluirClick(s); };
  b_Cancelar->OnClick = [this](TObject* s) { b_CancelarClick(s); };
  b_Selecionar->OnClick = [this](TObject* s) { b_SelecionarClick(s); };
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton2->OnClick = [this](TObject*) { MostraAtualizaObservacaoNota(*this); };
  B_Desfazer->OnClick = [this](TObject* s) { B_DesfazerClick(s); };
  b_receituario->OnClick = [this](TObject* s) { b_receituarioClick(s); };

  Panel_Rodape = new TPanel(this);
  Panel_Rodape->SetName("Panel_Rodape");
  Panel_Rodape->SetParent(this);
  Panel_Rodape->SetAlign(alBottom);
  Panel_Rodape->SetHeight(30);
  Panel_Rodape->SetCaption("");
  auto rotulo = [this](const char* nome, const std::string& texto, int x, int largura,
                       TColor cor) {
    auto* l = new TLabel(this);
    l->SetName(nome);
    l->SetParent(Panel_Rodape);
    l->SetCaption(texto);
    l->SetBounds(x, 8, largura, 16);
    TFont f = l->Font();
    f.Color = cor;
    l->SetFont(f);
    return l;
  };
  Label_Gerada = rotulo("Label_Gerada", "Gerada", 8, 50, kVerde);
  Label_Impressa = rotulo("Label_Impressa", "Impressa", 62, 60, kPreto);
  Label_Cancelada = rotulo("Label_Cancelada", "Cancelada", 126, 66, kCinza);
  Label_Denegada = rotulo("Label_Denegada", "Denegada", 196, 64, kDenegada);
  Label_Quantidade = rotulo("Label_Quantidade", "Quantidade", 290, 70, kPreto);
  Label3 = rotulo("Label3", "", 362, 40, kPreto);
  Label_ValorTotal = rotulo("Label_ValorTotal", "Valor Total", 420, 70, kPreto);
  Label4 = rotulo("Label4", "", 492, 100, kPreto);
  Label_PesoTotal = rotulo("Label_PesoTotal", "Peso Total", 610, 70, kPreto);
  DBText1 = new TDBText(this);
  DBText1->SetName("DBText1");
  DBText1->SetParent(Panel_Rodape);
  DBText1->SetBounds(682, 8, 110, 16);
  DBText1->SetDataSource(DS_Peso_Romaneio);
  DBText1->SetDataField("PESO");

  DBGrid1 = new TDBGrid(this);
  DBGrid1->SetName("DBGrid1");
  DBGrid1->SetParent(this);
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetOptions(DBGrid1->Options() | dgMultiSelect);
  DBGrid1->SetDataSource(DS_Nota_Fiscal);
  for (const Coluna& c : kColunas) {
    TColumn* col = DBGrid1->AddColumn(c.campo, c.titulo, c.largura);
    col->ReadOnly = c.somenteLeitura;
    if (std::string(c.campo) == "BOLETO" || std::string(c.campo) == "DUPLICATA")
      col->Alignment = taCenter;
  }
  DBGrid1->OnTitleClick = [this](TColumn* c) { OnCliqueTitulo(c); };
  DBGrid1->OnDrawColumnCell = [this](TDBGrid* g, TColumn* c, bool sel, TCellStyle& s) {
    DBGrid1DrawColumnCell(g, c, sel, s);
  };
  DBGrid1->OnDblClick = [this](TObject* s) {
    if (b_modifica->Enabled() && b_modifica->Visible()) b_modificaClick(s);
  };
  Grid = DBGrid1;

  PopupMenu2 = new TPopupMenu(this);
  PopupMenu2->SetName("PopupMenu2");
  auto item = [this](const char* nome, const char* legenda, TShortCut atalho,
                     std::function<void()> acao) {
    return NewItem(this, PopupMenu2->Items(), nome, legenda, atalho,
                   [acao](TObject*) { acao(); });
  };
  auto seVisivel = [](TSpeedButton* b) {
    if (b->Visible() && b->Enabled()) b->Click();
  };
  auto seHabilitado = [](TSpeedButton* b) {
    if (b->Enabled()) b->Click();
  };
  Adiciona2 = item("Adiciona2", "&Adiciona", ShortCut(VK_INSERT, 0), [=, this] { seVisivel(b_Adiciona); });
  Modifica2 = item("Modifica2", "&Modifica", ShortCut(VK_RETURN, 0), [=, this] { seVisivel(b_modifica); });
  Exclui2 = item("Exclui2", "&Exclui", ShortCut(VK_DELETE, ssCtrl), [=, this] { seVisivel(b_excluir); });
  Cancela2 = item("Cancela2", "&Cancela", ShortCut('C', ssAlt), [=, this] { seHabilitado(b_Cancelar); });
  NotaFiscal2 = item("NotaFiscal2", "&Nota Fiscal", ShortCut('N', ssAlt),
                     [=, this] { seHabilitado(b_imprime_nota); });
  Boleto2 = item("Boleto2", "&Boleto", ShortCut('B', ssAlt), [=, this] { seHabilitado(b_imprime_boleto); });
  SelecionarTodos2 = item("SelecionarTodos2", "Selecionar &Todos", ShortCut('T', ssAlt),
                          [this] { b_SelecionarClick(this); });
  Duplicata2 = item("Duplicata2", "&Duplicata", ShortCut('D', ssAlt),
                    [=, this] { seHabilitado(b_imprime_duplicata); });
  Legenda2 = item("Legenda2", "&Legenda", ShortCut('L', ssAlt), [] {});
  DBGrid1->SetPopupMenu(PopupMenu2);
  FonteCarga = CargaDoFaturamento;
  F_Nota_Faturada_Volumes = Create<TF_Nota_Faturada_Volumes>(this, DS_Nota_Fiscal);
  F_Receituarios = Create<TF_Receituarios>(this, *this);
  b_volumes->OnClick = [this](TObject*) {
    F_Nota_Faturada_Volumes->AlteraRegistro(*Q_Nota_Fiscal);
    Ativa_Query(Carga.sequencial_romaneio);
  };
  CriaImpressao();
}

TF_Nota_Faturada_Lista::~TF_Nota_Faturada_Lista() {
  if (F_Nota_Faturada != this) return;
  F_Nota_Faturada = nullptr;
  DefineNotaFaturada(nullptr);
}

void TF_Nota_Faturada_Lista::Audita(const std::string& texto, const std::string& acao) {
  Log_Zelta = texto + " - Usuário: " + UsuarioAtual() + " - Data: " + rtl::DateToStr(DataServidor());
  GravaLogAuditoria(Log_Zelta, acao, "F_Nota_Faturada");
}

void TF_Nota_Faturada_Lista::FormShow(TObject* Sender) {
  Carga = FonteCarga ? FonteCarga() : TCargaNotas{};
  // From the invoice builder inside the billing run: nothing is printed until it commits.
  NaRodadaFaturamento = Database1().InTransaction();
  rtl::Variant empresa = EmpresaAtual();
  if (empresa.IsNull()) empresa = Carga.codigo_empresa;
  {
    data::TQuery p(&Database1());
    p.SetSQLText(
        "SELECT /*PRG#4492*/ NVL(UTILIZA_NFE, 0) UTILIZA_NFE,"
        " NVL(IDENTIFICACAO_AMBIENTE_NFE, 0) AMBIENTE, NVL(TIPO_EMISSOR, 0) EMISSOR"
        " FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA");
    p.ParamByName("EMPRESA")->SetValue(empresa);
    p.Open();
    utiliza_nfe = p.IsEmpty() ? 0 : static_cast<int>(p.Fields()[0]->AsInteger());
    tipo_ambiente = p.IsEmpty() ? 0 : static_cast<int>(p.Fields()[1]->AsInteger());
    tipo_emissor = p.IsEmpty() ? 0 : static_cast<int>(p.Fields()[2]->AsInteger());
  }
  novo_registro = 0;
  controla_formulario = Numero(LeConfiguracao("controla_formulario"));
  forma_faturamento = Texto(LeConfiguracao("forma_faturamento"));
  SetCaption("Notas Faturadas  -  Romaneio: " + Texto(Carga.sequencial_romaneio));
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA")->SetValue(
      Carga.empresa_escolhida.IsNull() ? Carga.codigo_empresa : Carga.empresa_escolhida);
  Q_Parametros->Open();
  const bool selo = !Q_Parametros->IsEmpty() &&
                    Q_Parametros->FieldByName("UTILIZA_SELO_FISCAL")->AsInteger() == 1;
  DBGrid1->Columns(10)->Width = selo ? 70 : 0;
  DBGrid1->Columns(10)->Visible = selo;
  B_Desfazer->SetVisible(forma_faturamento == "P");
  const bool manual = Numero(LeConfiguracao("faturamento_manual")) == 1;
  for (TSpeedButton* b : {b_Adiciona, b_modifica, b_excluir}) b->SetVisible(manual);
  for (TMenuItem* m : {Adiciona2, Modifica2, Exclui2}) m->SetVisible(manual);

  Q_Nota_Fiscal->ParamByName("ROMANEIO")->SetValue(Carga.sequencial_romaneio);
  Label3->SetCaption("");
  Label4->SetCaption("");
  ramo.clear();
  // The base's show opens the list, read once for this load.
  Q_Nota_Fiscal->Close();
  TF_EntryGrid2::FormShow(Sender);
  if (selo)
    if (data::TField* f = Q_Nota_Fiscal->FindField("SELO_FISCAL_NUMERO")) f->SetEditMask("0000000 0");
  if (!Q_Nota_Fiscal->IsEmpty())
    ramo = RamoAtividadeEmpresa(Q_Nota_Fiscal->FieldByName("CODIGO_EMPRESA")->AsInteger());
  Reabre(*Q_Total, Carga.sequencial_romaneio);
  Reabre(*Q_ItemPedidoLote, Carga.sequencial_romaneio);
  Q_Nota_Fiscal->First();
  AtualizaRodape();

  b_volumes->SetVisible(ramo == "OUTR");
  b_volumes->SetWidth(ramo == "OUTR" ? 102 : 1);
  Reabre(*Q_Romaneio, Carga.sequencial_romaneio);
  const bool frete = Numero(LeConfiguracao("exportacao_frete")) == 1 || !Q_Romaneio->IsEmpty();
  b_Exportacao_Frete->SetVisible(frete);
  b_Exportacao_Frete->SetWidth(frete ? 75 : 1);
  if (frete) LegendaFreteCTRC();
  // The printouts read these two, with their parameter named as in the printouts' statements.
  for (data::TQuery* q : {Q_VerificaZavarudi, Q_VerificaDistribuicao})
    Reabre(*q, Carga.sequencial_romaneio, "SEQUENCIAL_ROMANEIO");

  const bool distribuida = Carga.zavarudi > 0 || Carga.distribuir == "C";
  if (!FrigOuSoap())
    sql_impressao_duplicata = consultas::ImpressaoDuplicata();
  else if (distribuida)
    sql_impressao_duplicata = consultas::DuplicataZavarudi();
  else if (!Q_Nota_Fiscal->IsEmpty() && Numero(Q_VerificaZavarudi->FieldByName("QUANTIDADE")->Value()) > 0)
    sql_impressao_duplicata = consultas::DuplicataSemTitulo();
  else
    sql_impressao_duplicata = consultas::ImpressaoDuplicataMetodoC();
  // "FRIG"/"SOAP": trade bills whatever the row; the others follow the row's collection kind.
  EstadoImpressao(!Q_Nota_Fiscal->IsEmpty(), NotaFiscal2->Enabled(), FrigOuSoap(), true);
  if (!FrigOuSoap()) {
    DBGrid1->Columns(4)->Width = 225;
    DBGrid1->Columns(5)->Width = 0;
    DBGrid1->Columns(4)->Visible = true;
    DBGrid1->Columns(5)->Visible = false;
    SpeedButton1->SetVisible(false);
  } else {
    if (Carga.distribuido) b_Adiciona->SetEnabled(false);
    DBGrid1->Columns(4)->Width = 0;
    DBGrid1->Columns(4)->Visible = false;
    DBGrid1->Columns(5)->Width = selo ? 192 : 225;
    DBGrid1->Columns(5)->Visible = true;
    SpeedButton1->SetVisible(controla_formulario == 1 &&
                             !(utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1));
    if (distribuida) {
      Reabre(*Q_Distribuido, Carga.sequencial_romaneio);
      if (Q_Distribuido->FieldByName("QUANTIDADE")->AsInteger() <= 0) {
        const bool pode = !Q_Nota_Fiscal->IsEmpty() &&
                          Q_Nota_Fiscal->FieldByName("ALTERAR_NOTA_SAIDA")->AsInteger() == 1;
        b_Adiciona->SetEnabled(pode);
        b_excluir->SetEnabled(pode);
      }
    }
  }
  DBGrid1->ColumnsChanged();
  CalculaPeso();
  {
    data::TQuery f(&Database1());
    f.SetSQLText(
        "SELECT /*PRG#4492*/ NVL(MAX(CANCELAR_PEDIDO), 0) FROM ZELTA_RH.FUNCIONARIO"
        " WHERE USERNAME = TRIM(USER)");
    f.Open();
    Permite_Cancelar = f.Fields()[0]->AsInteger() == 1;
  }
  b_ordem_entrega->SetVisible(ramo == "AGRI");
  b_receituario->SetVisible(ramo == "AGRI" && !Q_Nota_Fiscal->IsEmpty() &&
                            Texto(Q_Nota_Fiscal->FieldByName("SITUACAO")->Value()) == "I" &&
                            Texto(Q_Nota_Fiscal->FieldByName("OPERACAO_PEDIDO")->Value()) != "R");
  b_receituario->SetTop(b_Adiciona->Visible() ? 120 : 31);
  if (!Q_Nota_Fiscal->IsEmpty()) Q_Nota_FiscalAfterScroll(*Q_Nota_Fiscal);
}

void TF_Nota_Faturada_Lista::AtualizaRodape() {
  Label3->SetCaption(Q_Nota_Fiscal->IsEmpty() ? std::string("0")
                                              : Q_Nota_Fiscal->FieldByName("LINHA")->AsString());
  Label4->SetCaption(
      rtl::FormatFloat("###,###,##0.00", Numero(Q_Total->FieldByName("VALOR_TOTAL")->Value())));
}

void TF_Nota_Faturada_Lista::Ativa_Query(const rtl::Variant& Sequencial_Romaneio) {
  rtl::Variant atual;
  if (Q_Nota_Fiscal->Active() && !Q_Nota_Fiscal->IsEmpty())
    atual = Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  Q_Nota_Fiscal->Close();
  Q_Nota_Fiscal->ParamByName("ROMANEIO")->SetValue(Sequencial_Romaneio);
  Q_Nota_Fiscal->Open();
  if (atual.IsNull() || !Q_Nota_Fiscal->Locate("SEQUENCIAL_NOTA_SAIDA", atual))
    Q_Nota_Fiscal->First();
  Reabre(*Q_Total, Sequencial_Romaneio);
}

void TF_Nota_Faturada_Lista::LegendaFreteCTRC() {
  Reabre(*Q_VerificaFreteCTRC, Carga.sequencial_romaneio);
  b_Exportacao_Frete->SetCaption(Q_VerificaFreteCTRC->IsEmpty() ? "CTRC" : "Gerar CTRC");
}

void TF_Nota_Faturada_Lista::b_Exportacao_FreteClick(TObject*) {
  if (!b_Exportacao_Frete->Enabled()) return;
  if (DBGrid1->SelectedRows().Count() == 0) {
    MessageDlg("ATENÇÃO: É necessário selecionar a(s) nota(s) !", mtInformation, {mbOK});
    return;
  }
  TCargaFrete carga;
  carga.sequencial_romaneio = Carga.sequencial_romaneio;
  carga.frete = Texto(ValorConsulta(
      "SELECT FRETE FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
      {{"R", Carga.sequencial_romaneio}}));
  carga.codigo_empresa = Q_Nota_Fiscal->FieldByName("CODIGO_EMPRESA")->Value();
  data::TBookmark atual = Q_Nota_Fiscal->GetBookmark();
  for (const data::TBookmark& b : DBGrid1->SelectedRows().List()) {
    Q_Nota_Fiscal->GotoBookmark(b);
    carga.notas.push_back({Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value(),
                           Q_Nota_Fiscal->FieldByName("SEQUENCIAL_PEDIDO")->Value()});
  }
  Q_Nota_Fiscal->GotoBookmark(atual);
  if (b_Exportacao_Frete->Caption() == "Gerar CTRC") {
    auto* gerar = Create<TF_GerarFrete>(Application, carga);
    struct Libera {
      TF_GerarFrete* g;
      ~Libera() { g->Free(); }
    } libera{gerar};
    gerar->ShowModal();
  } else if (b_Exportacao_Frete->Visible()) {
    auto* opcoes = Create<TF_Nota_Faturada_CTRC>(this, carga);
    struct Libera {
      TF_Nota_Faturada_CTRC* o;
      ~Libera() { o->Free(); }
    } libera{opcoes};
    opcoes->ShowModal();
  }
  if (b_Exportacao_Frete->Visible()) LegendaFreteCTRC();
}

void TF_Nota_Faturada_Lista::CalculaPeso() {
  Reabre(*Q_Peso_Romaneio, FonteCarga ? FonteCarga().sequencial_romaneio : Carga.sequencial_romaneio);
  // Kilos as the invoice builder shows them ("Total Quilos").
  if (data::TField* f = Q_Peso_Romaneio->FindField("PESO")) f->SetDisplayFormat(",0.00");
  DBText1->DataChange();
}

void TF_Nota_Faturada_Lista::Q_Nota_FiscalAfterScroll(data::TDataSet& d) {
  if (d.State() != data::dsBrowse) return;
  TLinhaNota l;
  l.vazia = d.IsEmpty();
  l.ramo = ramo;
  l.utiliza_selo_fiscal = Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                              ? static_cast<int>(Q_Parametros->FieldByName("UTILIZA_SELO_FISCAL")->AsInteger())
                              : 0;
  l.controla_formulario = controla_formulario;
  l.permite_cancelar = Permite_Cancelar;
  l.distribuido = Carga.distribuido;
  l.carga_distribuida = Carga.zavarudi > 0 || Carga.distribuir == "C";
  if (!l.vazia) {
    l.situacao = Texto(d.FieldByName("SITUACAO")->Value());
    l.nota_saida = Numero(d.FieldByName("NOTA_SAIDA")->Value());
    l.maior_nota = Numero(d.FieldByName("MAIOR_NOTA")->Value());
    l.alterar_nota_saida = static_cast<int>(Numero(d.FieldByName("ALTERAR_NOTA_SAIDA")->Value()));
    l.duplicata = Texto(d.FieldByName("DUPLICATA")->Value());
    l.operacao_pedido = Texto(d.FieldByName("OPERACAO_PEDIDO")->Value());
    if (l.situacao == "G" && l.alterar_nota_saida == 1) {
      Q_VerificaBExcluir->Close();
      Q_VerificaBExcluir->ParamByName("SEQUENCIAL_PEDIDO")->SetValue(
          d.FieldByName("SEQUENCIAL_PEDIDO")->Value());
      Q_VerificaBExcluir->Open();
      l.ha_nota_cancelada_no_pedido = !Q_VerificaBExcluir->IsEmpty();
      if (l.carga_distribuida)
        l.sem_lotes_distribuidos =
            Q_Distribuido->Active() && Q_Distribuido->FieldByName("QUANTIDADE")->AsInteger() <= 0;
    }
  }
  TEstadoNota antes;
  antes.adiciona = b_Adiciona->Enabled();
  antes.liberar = SpeedButton1->Enabled();
  antes.cancela = b_Cancelar->Enabled();
  antes.modifica = b_modifica->Enabled();
  antes.exclui = b_excluir->Enabled();
  antes.nota_fiscal = b_imprime_nota->Enabled();
  antes.menu_nota_fiscal = NotaFiscal2->Enabled();
  antes.duplicata = b_imprime_duplicata->Enabled();
  TEstadoNota e = RegrasLinhaNota(l, antes);
  SpeedButton2->SetEnabled(e.alterar_obs);
  if (b_Exportacao_Frete->Visible()) LegendaFreteCTRC();
  DBGrid1->SetReadOnly(e.grid_somente_leitura);
  B_Desfazer->SetEnabled(e.desfazer);
  b_Adiciona->SetEnabled(e.adiciona);
  SpeedButton1->SetEnabled(e.liberar);
  b_Cancelar->SetEnabled(e.cancela);
  b_modifica->SetEnabled(e.modifica);
  b_excluir->SetEnabled(e.exclui);
  EstadoImpressao(e.nota_fiscal, e.menu_nota_fiscal, e.duplicata_decidida, e.duplicata);
  b_receituario->SetVisible(e.receituario_visivel);
  b_receituario->SetTop(b_Adiciona->Visible() ? 120 : 31);
}

void TF_Nota_Faturada_Lista::DBGrid1DrawColumnCell(TDBGrid*, TColumn* Column, bool Selected,
                                                  TCellStyle& Style) {
  data::TField* d = Q_Nota_Fiscal->FindField("DESCRICAO_SITUACAO");
  Style.FontColor = d ? CorSituacao(Texto(d->Value())) : kPreto;
  const std::string campo = Column->FieldName;
  if (campo == "SELO_FISCAL_NUMERO" || campo == "SELO_FISCAL_DIGITO" || campo == "SELO_FISCAL_SERIE")
    Style.Color = kAmareloClaro;
  else if (campo == "DATA_EMISSAO" || campo == "DATA_SAIDA")
    Style.Color = kCianoClaro;
  if (Selected || DBGrid1->SelectedRows().CurrentRowSelected()) Style.FontColor = clWhite;
}

void TF_Nota_Faturada_Lista::Q_Nota_FiscalAfterInsert(data::TDataSet& d) {
  if (novo_registro != 1) {
    d.Cancel();
    rtl::Abort();
  }
  d.FieldByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(rtl::Variant(ProximoSequencial("ZELTA_MAT.SQ_NOTA_SAIDA")));
  d.FieldByName("SEQUENCIAL_ROMANEIO")->SetValue(Carga.sequencial_romaneio);
  d.FieldByName("CODIGO_EMPRESA")->SetValue(Carga.codigo_empresa);
  d.FieldByName("TIPO_FRETE")->SetAsString("C");
  d.FieldByName("ESPECIE")->SetAsString("NF");
  d.FieldByName("SERIE")->SetValue(Q_Parametros->IsEmpty() ? rtl::Variant()
                                                           : Q_Parametros->FieldByName("SERIE")->Value());
  d.FieldByName("FRETE")->SetAsFloat(0);
  d.FieldByName("SITUACAO")->SetAsString("G");
  d.FieldByName("BOLETO")->SetAsString("Não");
  d.FieldByName("DUPLICATA")->SetAsString("Não");
  const rtl::TDateTime hoje = rtl::Date();
  d.FieldByName("DATA_EMISSAO")->SetAsDateTime(hoje);
  d.FieldByName("DATA_SAIDA")->SetAsDateTime(hoje);
  d.FieldByName("ALIQUOTA_FRETE")->SetAsFloat(0);
  if (FrigOuSoap()) {
    // The company's next number of the species and series, taken under the numbering's lock.
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT /*PRG#4492*/ ZELTA_MAT.GERAR_NUMERO_NFE(:EMPRESA, 'NS', :ESPECIE, :SERIE)"
        "  FROM DUAL");
    q.ParamByName("EMPRESA")->SetValue(d.FieldByName("CODIGO_EMPRESA")->Value());
    q.ParamByName("ESPECIE")->SetValue(d.FieldByName("ESPECIE")->Value());
    q.ParamByName("SERIE")->SetValue(d.FieldByName("SERIE")->Value());
    q.Open();
    d.FieldByName("NOTA_SAIDA")->SetValue(q.Fields()[0]->Value());
    d.FieldByName("SEQUENCIAL_TRANSPORTADORA")->SetValue(
        Q_Parametros->IsEmpty() ? rtl::Variant()
                                : Q_Parametros->FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value());
    d.FieldByName("SEQUENCIAL_PEDIDO")->SetAsFloat(0);
    d.FieldByName("ESPECIE_VOLUMES")->SetAsString("CARNE BOVINA");
  }
}

void TF_Nota_Faturada_Lista::Q_Nota_FiscalBeforePost(data::TDataSet& d) {
  {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT /*PRG#4492*/ E.TIPO FROM ZELTA_VEN.PEDIDO P, ZELTA_FIN.ESPECIE_COBRANCA E"
        " WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO AND E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA");
    q.ParamByName("PEDIDO")->SetValue(d.FieldByName("SEQUENCIAL_PEDIDO")->Value());
    q.Open();
    const std::string tipo = q.IsEmpty() ? "" : Texto(q.Fields()[0]->Value());
    d.FieldByName("BOLETO")->SetAsString(tipo == "CO" ? "Sim" : "Não");
    d.FieldByName("DUPLICATA")->SetAsString(tipo == "CA" ? "Sim" : "Não");
  }
  const bool selo = !Q_Parametros->IsEmpty() &&
                    Q_Parametros->FieldByName("UTILIZA_SELO_FISCAL")->AsInteger() == 1;
  const std::string seloFiscal = Texto(d.FieldByName("SELO_FISCAL")->Value());
  if (selo && d.State() == data::dsEdit && !seloFiscal.empty() &&
      SeloJaImpresso(Database1(), seloFiscal, d.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value())) {
    MessageDlg("Este número de Selo Fiscal já foi impresso em outra nota! Informe o número correto! ",
               mtInformation, {mbOK});
    rtl::Abort();
  }
  const rtl::Variant pedido = d.FieldByName("SEQUENCIAL_PEDIDO")->Value();
  if (!pedido.IsNull() && !PedidoNoRomaneio(Database1(), pedido, Carga.sequencial_romaneio)) {
    MessageDlg("O Pedido digitado não consta no Romaneio a ser Faturado !", mtInformation, {mbOK});
    rtl::Abort();
  }
}

void TF_Nota_Faturada_Lista::Q_Nota_FiscalAfterPost(data::TDataSet& d) {
  Audita("(Gravação) -  Nota Saída: " + Texto(d.FieldByName("NOTA_SAIDA")->Value()) +
             " - Valor Total: " + Texto(d.FieldByName("VALOR_TOTAL")->Value()),
         "update");
  const rtl::Variant chave = d.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  const data::TField* situacao = d.FieldByName("SITUACAO");
  const std::string listada = Texto(situacao->OldValue());
  if (d.FieldByName("NOTA_SAIDA")->IsNull()) d.Delete();
  // Written here once; a save of the edit window then finds nothing pending. The change finds
  // the invoice only in the situation the list showed.
  try {
    data::EmPasso(Database1(), [this] { Q_Nota_Fiscal->ApplyUpdates(); });
  } catch (...) {
    const std::string alterada =
        chave.IsNull() ? ""
                       : NotaAlteradaPorOutro(Database1(), chave,
                                              Texto(d.FieldByName("NOTA_SAIDA")->OldValue()), listada);
    if (!alterada.empty()) RecusaLinhaAlterada(alterada);
    throw;
  }
  Q_Nota_Fiscal->CommitUpdates();
}

void TF_Nota_Faturada_Lista::Q_Nota_FiscalBeforeDelete(data::TDataSet& d) {
  if (!FrigOuSoap()) return;
  ExcluiDependenciasNota(Database1(), Carga.sequencial_romaneio,
                         d.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
}

void TF_Nota_Faturada_Lista::Q_Nota_FiscalAfterDelete(data::TDataSet&) {
  if (!FrigOuSoap()) return;
  if (Carga.zavarudi > 0 || Carga.distribuir == "C")
    LiberaLotesNota(Database1(), rtl::Variant(numero_nota));
}

void TF_Nota_Faturada_Lista::b_AdicionaClick(TObject*) {
  Audita("(Inclusão)", "insert");
  novo_registro = 1;
  {
    // However the window ends, later rows come only through "Adiciona" again.
    struct Fim {
      int& flag;
      ~Fim() { flag = 0; }
    } fim{novo_registro};
    TF_Faturamento_Nota_Saida::EditaNota(this, *Q_Nota_Fiscal, true, true,
                                         Carga.zavarudi > 0 || Carga.distribuir == "C");
  }
  Ativa_Query(Carga.sequencial_romaneio);
  CalculaPeso();
}

void TF_Nota_Faturada_Lista::b_modificaClick(TObject*) {
  if (Q_Nota_Fiscal->IsEmpty()) return;
  Audita("(Alteração) - Nota Saída: " + Texto(Q_Nota_Fiscal->FieldByName("NOTA_SAIDA")->Value()) +
             " - Valor Total: " + Texto(Q_Nota_Fiscal->FieldByName("VALOR_TOTAL")->Value()),
         "update");
  // A distributed load whose batches are not distributed yet may still change its invoices.
  bool alteravel = false;
  if (Carga.zavarudi > 0 || Carga.distribuir == "C") {
    Reabre(*Q_Distribuido, Carga.sequencial_romaneio);
    alteravel = Q_Distribuido->FieldByName("QUANTIDADE")->AsInteger() <= 0;
  }
  TF_Faturamento_Nota_Saida::EditaNota(this, *Q_Nota_Fiscal, false, alteravel,
                                       Carga.zavarudi > 0 || Carga.distribuir == "C");
  Ativa_Query(Carga.sequencial_romaneio);
  if (FrigOuSoap() && Carga.distribuido) b_Adiciona->SetEnabled(false);
  CalculaPeso();
}

void TF_Nota_Faturada_Lista::b_excluirClick(TObject*) {
  if (Q_Nota_Fiscal->IsEmpty()) return;
  Audita("(Exclusão) - Nota Saída: " + Texto(Q_Nota_Fiscal->FieldByName("NOTA_SAIDA")->Value()),
         "delete");
  numero_nota = Numero(Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  const rtl::Variant chave = Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  const std::string numero = Texto(Q_Nota_Fiscal->FieldByName("NOTA_SAIDA")->Value());
  const std::string situacao = Texto(Q_Nota_Fiscal->FieldByName("SITUACAO")->Value());
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  // The titles, load items and batches go with the invoice in one transaction; the delete
  // finds the invoice only in the situation the list showed.
  try {
    data::EmPasso(Database1(), [this] {
      Q_Nota_Fiscal->Delete();
      Q_Nota_Fiscal->ApplyUpdates();
    });
  } catch (...) {
    Q_Nota_Fiscal->CancelUpdates();
    Ativa_Query(Carga.sequencial_romaneio);
    const std::string alterada = NotaAlteradaPorOutro(Database1(), chave, numero, situacao);
    if (!alterada.empty()) RecusaLinhaAlterada(alterada);
    throw;
  }
  Q_Nota_Fiscal->CommitUpdates();
  if (FrigOuSoap() && Carga.distribuido) b_Adiciona->SetEnabled(false);
  Ativa_Query(Carga.sequencial_romaneio);
  CalculaPeso();
  AtualizaRodape();
}

void TF_Nota_Faturada_Lista::b_CancelarClick(TObject*) {
  if (Q_Nota_Fiscal->IsEmpty()) return;
  if (utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1) {
    MessageDlg("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Zelta.",
               mtInformation, {mbOK});
    return;
  }
  Audita("(Cancelamento) - Nota Saída: " + Texto(Q_Nota_Fiscal->FieldByName("NOTA_SAIDA")->Value()),
         "update");
  MostraCancelamentoNota(*this);
  Ativa_Query(Carga.sequencial_romaneio);
  CalculaPeso();
  AtualizaRodape();
}

void TF_Nota_Faturada_Lista::b_SelecionarClick(TObject*) {
  TBookmarkList& sel = DBGrid1->SelectedRows();
  for (int i = 0; i < Q_Nota_Fiscal->RecordCount(); ++i)
    sel.Toggle(Q_Nota_Fiscal->BookmarkAt(i), true);
  Q_Nota_Fiscal->First();
}

std::vector<TNotaMarcada> TF_Nota_Faturada_Lista::NotasSelecionadas() {
  std::vector<TNotaMarcada> notas;
  data::TBookmark atual = Q_Nota_Fiscal->GetBookmark();
  for (const data::TBookmark& b : DBGrid1->SelectedRows().List()) {
    Q_Nota_Fiscal->GotoBookmark(b);
    notas.push_back({Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsInteger(),
                     Texto(Q_Nota_Fiscal->FieldByName("NOTA_SAIDA")->Value()),
                     Texto(Q_Nota_Fiscal->FieldByName("SITUACAO")->Value())});
  }
  Q_Nota_Fiscal->GotoBookmark(atual);
  return notas;
}

void TF_Nota_Faturada_Lista::SpeedButton1Click(TObject*) {
  if (Q_Nota_Fiscal->IsEmpty()) return;
  Audita("(Liberação) - Nota Saída: " + Texto(Q_Nota_Fiscal->FieldByName("NOTA_SAIDA")->Value()),
         "update");
  if (DBGrid1->SelectedRows().Count() == 0 || !DBGrid1->SelectedRows().CurrentRowSelected()) {
    MessageDlg("ATENÇÃO: É necessário selecionar a(s) nota(s) !", mtInformation, {mbOK});
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    rtl::Abort();
  }
  std::vector<TNotaMarcada> notas = NotasSelecionadas();
  LimpaClausulaIn(0);
  for (const TNotaMarcada& n : notas) InsereClausulaIn(0, rtl::Variant(n.chave));
  if (MessageDlg("Deseja liberar as Notas Selecionadas para uma nova impressão? ", mtConfirmation,
                 mbYesNo) != mrYes)
    return;
  if (std::optional<std::string> recusa = LiberaNotasImpressas(Database1(), notas)) {
    MessageDlg(*recusa, mtWarning, {mbOK});
    return;
  }
  MessageDlg("Processo concluído com sucesso!", mtInformation, {mbOK});
  DBGrid1->SelectedRows().Clear();
  Ativa_Query(Carga.sequencial_romaneio);
}

void TF_Nota_Faturada_Lista::B_DesfazerClick(TObject*) {
  if (Q_Nota_Fiscal->IsEmpty()) return;
  if (MessageDlg("Deseja desfazer faturamento?", mtConfirmation, mbYesNo) != mrYes) return;
  data::TDatabase& db = Database1();
  const rtl::Variant chave = Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  const std::string numero = Texto(Q_Nota_Fiscal->FieldByName("NOTA_SAIDA")->Value());
  const std::string situacao = Texto(Q_Nota_Fiscal->FieldByName("SITUACAO")->Value());
  std::string alterada;
  data::EmPasso(db, [&] {
    // The invoice, locked, must still be as the list showed it: undone, cancelled or printed by
    // another clerk meanwhile, there is nothing of this list's to undo.
    data::TQuery trava(&db);
    trava.SetSQLText(
        "SELECT /*PRG#4492*/ SEQUENCIAL_NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA"
        " WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA AND NVL(SITUACAO, ' ') = :SITUACAO FOR UPDATE");
    trava.ParamByName("NOTA")->SetValue(chave);
    trava.ParamByName("SITUACAO")->SetAsString(situacao.empty() ? " " : situacao);
    trava.Open();
    if (trava.IsEmpty()) {
      alterada = NotaAlteradaPorOutro(db, chave, numero, situacao);
      if (alterada.empty()) alterada = "A nota " + numero + " foi alterada";
      return;
    }
    trava.Close();
    data::TQuery q(&db);
    q.SetSQLText(
        "BEGIN /*PRG#4492*/ ZELTA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:seq_romaneio,"
        " :sequencial_pedido); END;");
    q.ParamByName("seq_romaneio")->SetValue(Carga.sequencial_romaneio);
    q.ParamByName("sequencial_pedido")->SetValue(Q_Nota_Fiscal->FieldByName("SEQUENCIAL_PEDIDO")->Value());
    q.ExecSQL();
  });
  if (!alterada.empty()) {
    Ativa_Query(Carga.sequencial_romaneio);
    AtualizaRodape();
    RecusaLinhaAlterada(alterada);
  }
  MessageDlg("Processamento Concluído!", mtInformation, {mbOK});
  Ativa_Query(Carga.sequencial_romaneio);
  Q_Nota_Fiscal->Last();
  AtualizaRodape();
}

void TF_Nota_Faturada_Lista::b_receituarioClick(TObject*) {
  F_Receituarios->Q_ReceituarioB->Close();
  LimpaClausulaIn(1);
  TBookmarkList& sel = DBGrid1->SelectedRows();
  if (Q_Nota_Fiscal->IsEmpty() || sel.Count() == 0 || !sel.CurrentRowSelected()) {
    MessageDlg("ATENÇÃO: É necessário selecionar a(s) nota(s) !", mtInformation, {mbOK});
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    rtl::Abort();
  }
  const std::string semCultura =
      ProdutosSemCultura(Database1(), Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  if (!semCultura.empty())
    MessageDlg("As receitas para os produtos " + semCultura +
                   " não foram geradas porque não possuem culturas no cadastro de pedidos !",
               mtInformation, {mbOK});
  rtl::Variant agronomo;  // none chosen yet
  const data::TBookmark atual = Q_Nota_Fiscal->GetBookmark();
  const std::vector<data::TBookmark> marcadas = sel.List();
  {
    // Back on the clerk's row and redrawing again, also when an emission fails.
    struct Volta {
      data::TQuery& q;
      const data::TBookmark& b;
      ~Volta() {
        q.EnableControls();
        try {
          q.GotoBookmark(b);
        } catch (...) {
        }
      }
    } volta{*Q_Nota_Fiscal, atual};
    Q_Nota_Fiscal->DisableControls();
    for (const data::TBookmark& b : marcadas) {
      Q_Nota_Fiscal->GotoBookmark(b);
      const rtl::Variant nota = Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
      const std::string situacao =
          Texto(Q_Nota_Fiscal->FieldByName("DESCRICAO_SITUACAO")->Value());
      const bool valida = situacao != "Cancelada" && situacao != "Denegada";
      if (ReceitasEmitidas(Database1(), nota) > 0) {
        if (valida) InsereClausulaIn(1, nota);
        continue;
      }
      if (agronomo.IsNull()) {
        auto* pesquisa = Create<TF_PesquisaGlobal>(this);
        struct Libera {
          TForm* f;
          ~Libera() { f->Free(); }
        } libera{pesquisa};
        pesquisa->Query->SetSQLText(kSqlPesquisaAgronomo);
        pesquisa->WordSearch = true;
        pesquisa->ResultField = 2;
        agronomo = pesquisa->Open();
      }
      // A cancelled search leaves this invoice out; the next one asks again.
      if (agronomo.IsNull() || !valida) continue;
      InsereClausulaIn(1, nota);
      EmiteReceitas(Database1(), agronomo, nota);
    }
  }
  F_Receituarios->Q_ReceituarioB->Open();
  F_Receituarios->DBGrid1->SelectedRows().Clear();
  F_Receituarios->ShowModal();
}

void TF_Nota_Faturada_Lista::Imprime_Receituario() {
  Q_Receituario->Close();
  Q_Receituario->Open();
  Q_Receituario->First();
  RDReceituario.TamanhoQteLinhas = 66;
  RDReceituario.TamanhoQteColunas = 166;
  RDReceituario.FonteTamanhoPadrao = print::S12cpp;
  RDReceituario.TamanhoQteLPP = print::Seis;
  RDReceituario.Abrir();
  if (!RDReceituario.Setup()) {
    Q_Receituario->Close();
    return;
  }
  try {
    ImprimeReceitas(RDReceituario, *Q_Receituario);
  } catch (...) {
    Q_Receituario->Close();
    throw;
  }
  Q_Receituario->Close();
  RDReceituario.Fechar();
}
