#include "freight/U_ManifestoCarga.h"

#include <string>

#include "frame/routines/Consulta.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "freight/FretesCTRC.h"
#include "freight/ManifestoCarga.h"
#include "freight/U_Fretes_CTRC.h"
#include "freight/U_ManifestoCargaDetalhe.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

constexpr const char* kSqlManifestos =
    "SELECT M.*, F.NUMERO_CTRC, F.VALOR_TOTAL, R.NOME REMETENTE, D.NOME DESTINATARIO\n"
    "  FROM ZELTA_PEC.MANIFESTO_CARGA M\n"
    "  LEFT JOIN ZELTA_PEC.FRETE_CTRC F ON F.ID_FRETE_CTRC = M.ID_FRETE_CTRC\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE R ON R.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE D ON D.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO\n"
    " WHERE M.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND M.SITUACAO IN (:Geradas, :Impressos, :Cancelados)\n"
    " ORDER BY M.NUMERO_MANIFESTO";

// The number is not written by the insert: the save takes it under the series' lock.
constexpr const char* kSqlInsere =
    "INSERT INTO ZELTA_PEC.MANIFESTO_CARGA (ID_MANIFESTO_CARGA, DATA_EMISSAO, SITUACAO,\n"
    "  USUARIO_EMISSAO, OBSERVACAO, ID_FRETE_CTRC, CODIGO_EMPRESA)\n"
    " VALUES (:ID_MANIFESTO_CARGA, TRUNC(:DATA_EMISSAO), :SITUACAO, :USUARIO_EMISSAO,\n"
    "  UPPER(:OBSERVACAO), :ID_FRETE_CTRC, :CODIGO_EMPRESA)";
constexpr const char* kSqlAltera =
    "UPDATE ZELTA_PEC.MANIFESTO_CARGA SET NUMERO_MANIFESTO = :NUMERO_MANIFESTO,\n"
    "  DATA_EMISSAO = TRUNC(:DATA_EMISSAO), OBSERVACAO = UPPER(:OBSERVACAO),\n"
    "  ID_FRETE_CTRC = :ID_FRETE_CTRC\n"
    " WHERE ID_MANIFESTO_CARGA = :OLD_ID_MANIFESTO_CARGA AND SITUACAO = 'G'";
constexpr const char* kSqlExclui =
    "DELETE FROM ZELTA_PEC.MANIFESTO_CARGA\n"
    " WHERE ID_MANIFESTO_CARGA = :OLD_ID_MANIFESTO_CARGA AND SITUACAO = 'G'";

std::string Situacao(data::TDataSet& d) {
  return d.IsEmpty() ? std::string() : TextoDe(d.FieldByName("SITUACAO")->Value());
}

}  // namespace

TF_ManifestoCarga::TF_ManifestoCarga(TComponent* AOwner) : TF_EntryGrid2(AOwner) {
  SetName("F_ManifestoCarga");
  SetCaption("Emissão de Manifesto Carga ");
  SetPosition(poScreenCenter);
  SetBorderStyle(bsSizeable);
  SetBounds(0, 0, 1000, 560);

  auto consulta = [this](const char* nome, const char* sql) {
    auto* q = Own<data::TQuery>(this, nome, "TQuery", &Database1());
    q->SetSQLText(sql);
    return q;
  };
  Q_ManifestoCarga = consulta("Q_ManifestoCarga", kSqlManifestos);
  upd_ManifestoCarga = Own<data::TUpdateSQL>(this, "upd_ManifestoCarga", "TUpdateSQL");
  upd_ManifestoCarga->InsertSQL().SetText(kSqlInsere);
  upd_ManifestoCarga->ModifySQL().SetText(kSqlAltera);
  upd_ManifestoCarga->DeleteSQL().SetText(kSqlExclui);
  upd_ManifestoCarga->SetModifyNoRowMessage(
      "Atenção! O manifesto deixou de estar gerado por outro usuário depois que a lista foi lida. "
      "Nada foi gravado.");
  upd_ManifestoCarga->SetDeleteNoRowMessage(
      "Atenção! O manifesto deixou de estar gerado por outro usuário depois que a lista foi lida. "
      "Nenhum manifesto foi excluído.");
  Q_ManifestoCarga->SetCachedUpdates(true);
  Q_ManifestoCarga->SetUpdateObject(upd_ManifestoCarga);
  Q_ManifestoCarga->AfterOpen = [this](data::TDataSet& d) {
    if (data::TField* f = d.FindField("VALOR_TOTAL")) f->SetDisplayFormat(",0.00");
    Q_ManifestoCargaAfterScroll(d);
  };
  Q_ManifestoCarga->AfterScroll = [this](data::TDataSet& d) { Q_ManifestoCargaAfterScroll(d); };
  Q_ManifestoCarga->AfterInsert = [this](data::TDataSet& d) {
    d.FieldByName("ID_MANIFESTO_CARGA")
        ->SetValue(rtl::Variant(
            static_cast<long long>(ProximoSequencial("ZELTA_PEC.SQ_MANIFESTO_CARGA"))));
    if (frete == 1 && Fretes) {
      d.FieldByName("NUMERO_CTRC")->SetValue(Fretes->Q_Fretes->FieldByName("NUMERO_CTRC")->Value());
      d.FieldByName("ID_FRETE_CTRC")
          ->SetValue(Fretes->Q_Fretes->FieldByName("ID_FRETE_CTRC")->Value());
    }
  };
  Q_ManifestoCarga->BeforePost = [this](data::TDataSet& d) {
    if (d.State() == data::dsInsert && !d.FieldByName("ID_MANIFESTO_CARGA")->IsNull()) {
      d.FieldByName("SITUACAO")->SetValue(rtl::Variant("G"));
      d.FieldByName("CODIGO_EMPRESA")->SetValue(DBLookupComboBox1->KeyValue());
      d.FieldByName("USUARIO_EMISSAO")->SetValue(rtl::Variant(UsuarioAtual()));
    }
  };
  DS_ManifestoCarga = Own<data::TDataSource>(this, "DS_ManifestoCarga", "TDataSource");
  DS_ManifestoCarga->SetDataSet(Q_ManifestoCarga);
  MainTable = Q_ManifestoCarga;
  Q_Empresa = consulta("Q_Empresa", kSqlEmpresasFrete);
  DS_Empresa = Own<data::TDataSource>(this, "DS_Empresa", "TDataSource");
  DS_Empresa->SetDataSet(Q_Empresa);

  B_Cancela = NovoBotaoFerramenta(this, ToolBar1, "B_Cancela", "Cancelar", "Cancela o manifesto");
  B_Libera = NovoBotaoFerramenta(this, ToolBar1, "B_Libera", "Liberar",
                                 "Volta o manifesto para a situação gerada");
  for (TSpeedButton* b : {B_Cancela, B_Libera}) b->SetLeft(B_Sair->Left());
  B_Print->SetHint("Imprime o manifesto");
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  B_Cancela->OnClick = [this](TObject* s) { B_CancelaClick(s); };
  B_Libera->OnClick = [this](TObject* s) { B_LiberaClick(s); };

  Panel_Filtros = new TPanel(this);
  Panel_Filtros->SetName("Panel_Filtros");
  Panel_Filtros->SetParent(this);
  Panel_Filtros->SetAlign(alTop);
  Panel_Filtros->SetHeight(40);
  Panel_Filtros->SetBevelOuter(bvNone);
  Panel_Filtros->SetCaption("");
  controles::Rotulo(this, Panel_Filtros, "Label_Empresa", "Empresa", 10, 12, 56);
  DBLookupComboBox1 = new TDBLookupComboBox(this);
  DBLookupComboBox1->SetName("DBLookupComboBox1");
  DBLookupComboBox1->SetParent(Panel_Filtros);
  DBLookupComboBox1->SetBounds(70, 9, 360, 22);
  DBLookupComboBox1->KeyField = "CODIGO_EMPRESA";
  DBLookupComboBox1->ListField = "RAZAO_SOCIAL";
  DBLookupComboBox1->SetListSource(DS_Empresa);
  DBLookupComboBox1->OnCloseUp = [this](TObject*) { Atualizar(); };
  auto caixa = [this](const char* nome, const char* texto, int x, TColor cor, bool marcada) {
    auto* c = new TCheckBox(this);
    c->SetName(nome);
    c->SetParent(Panel_Filtros);
    c->SetCaption(texto);
    c->SetBounds(x, 11, 96, 18);
    TFont fonte = c->Font();
    fonte.Color = cor;
    c->SetFont(fonte);
    c->SetChecked(marcada);
    c->OnClick = [this](TObject*) {
      if (Q_ManifestoCarga->Active()) Atualizar();
    };
    return c;
  };
  cbGeradas = caixa("cbGeradas", "Geradas", 450, clBlue, true);
  cbImpressos = caixa("cbImpressos", "Impressos", 550, clBlack, false);
  cbCancelados = caixa("cbCancelados", "Cancelados", 650, clRed, false);

  DBGrid1 = new TDBGrid(this);
  DBGrid1->SetName("DBGrid1");
  DBGrid1->SetParent(this);
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetReadOnly(true);
  DBGrid1->SetDataSource(DS_ManifestoCarga);
  struct Coluna {
    const char* campo;
    const char* titulo;
    int largura;
  };
  for (const Coluna& c :
       {Coluna{"NUMERO_MANIFESTO", "Manifesto", 80}, Coluna{"NUMERO_CTRC", "Número Frete", 90},
        Coluna{"DATA_EMISSAO", "Data Emissão", 90}, Coluna{"REMETENTE", "Remetente", 280},
        Coluna{"DESTINATARIO", "Destinatário", 280}, Coluna{"VALOR_TOTAL", "Valor Total", 100}})
    DBGrid1->AddColumn(c.campo, c.titulo, c.largura);
  DBGrid1->OnTitleClick = [this](TColumn* c) { OnCliqueTitulo(c); };
  DBGrid1->OnDrawColumnCell = [this](TDBGrid* g, TColumn* c, bool sel, TCellStyle& s) {
    DBGrid1DrawColumnCell(g, c, sel, s);
  };
  DBGrid1->OnDblClick = [this](TObject*) {
    if (B_Altera->Enabled()) B_AlteraClick(B_Altera);
  };
  Grid = DBGrid1;
  FormataRelatorioManifesto(RDprint);
}

void TF_ManifestoCarga::FormShow(TObject* Sender) {
  TF_EntryGrid2::FormShow(Sender);
  Q_Empresa->Close();
  Q_Empresa->Open();
  DBLookupComboBox1->SetKeyValue(EmpresaAtual());
  Atualizar();
  frete = 0;
}

void TF_ManifestoCarga::Atualizar() {
  Q_ManifestoCarga->Close();
  Q_ManifestoCarga->ParamByName("Geradas")->SetValue(cbGeradas->Checked() ? rtl::Variant("G")
                                                                          : rtl::Variant());
  Q_ManifestoCarga->ParamByName("Impressos")
      ->SetValue(cbImpressos->Checked() ? rtl::Variant("I") : rtl::Variant());
  Q_ManifestoCarga->ParamByName("Cancelados")
      ->SetValue(cbCancelados->Checked() ? rtl::Variant("C") : rtl::Variant());
  Q_ManifestoCarga->ParamByName("CODIGO_EMPRESA")->SetValue(DBLookupComboBox1->KeyValue());
  Q_ManifestoCarga->Open();
}

void TF_ManifestoCarga::Q_ManifestoCargaAfterScroll(data::TDataSet& d) {
  if (d.State() != data::dsBrowse) return;
  const std::string s = Situacao(d);
  const bool gerado = s == "G";
  B_Altera->SetEnabled(gerado && !NO_Update);
  B_Exclui->SetEnabled(gerado && !NO_Delete);
  B_Print->SetEnabled(gerado);
  B_Libera->SetEnabled(!s.empty() && !gerado);
  B_Cancela->SetEnabled(!s.empty() && s != "C");
}

void TF_ManifestoCarga::DBGrid1DrawColumnCell(TDBGrid*, TColumn*, bool Selected,
                                              TCellStyle& Style) {
  if (Selected || DBGrid1->SelectedRows().CurrentRowSelected()) {
    Style.FontColor = clWhite;
    return;
  }
  const std::string s = Situacao(*Q_ManifestoCarga);
  Style.FontColor = s == "G" ? clBlue : s == "I" ? clBlack : clRed;
}

void TF_ManifestoCarga::Edita(TObject* Sender) {
  auto* detalhe = Create<TF_ManifestoCargaDetalhe>(this);
  struct Libera {
    TF_ManifestoCargaDetalhe* d;
    ~Libera() { d->Free(); }
  } libera{detalhe};
  if (Sender == B_Novo || Sender == Novo1)
    detalhe->NovoRegistro(*Q_ManifestoCarga);
  else if (Sender == B_Exclui || Sender == Exclui1)
    detalhe->ExcluiRegistro(*Q_ManifestoCarga);
  else
    detalhe->AlteraRegistro(*Q_ManifestoCarga);
}

void TF_ManifestoCarga::B_NovoClick(TObject* Sender) {
  Edita(Sender);
}
void TF_ManifestoCarga::B_AlteraClick(TObject* Sender) {
  Edita(Sender == DBGrid1 || Sender == Altera1 ? static_cast<TObject*>(B_Altera) : Sender);
}
void TF_ManifestoCarga::B_ExcluiClick(TObject* Sender) {
  Edita(Sender);
}

void TF_ManifestoCarga::B_CancelaClick(TObject*) {
  if (!Q_ManifestoCarga->IsEmpty() &&
      MessageDlg("Deseja Realmente Cancelar o MANIFESTO ??", mtConfirmation, mbYesNo) == mrYes)
    ExecutaComando(
        "UPDATE ZELTA_PEC.MANIFESTO_CARGA SET SITUACAO = 'C', DATA_CANCELAMENTO = SYSDATE,"
        " USUARIO_CANCELAMENTO = :U WHERE ID_MANIFESTO_CARGA = :ID AND SITUACAO <> 'C'",
        {{"U", rtl::Variant(UsuarioAtual())},
         {"ID", Q_ManifestoCarga->FieldByName("ID_MANIFESTO_CARGA")->Value()}});
  Atualizar();
}

void TF_ManifestoCarga::B_LiberaClick(TObject*) {
  if (!Q_ManifestoCarga->IsEmpty() &&
      MessageDlg("Deseja Voltar o MANIFESTO para a Situação Gerada ??", mtConfirmation, mbYesNo) ==
          mrYes)
    ExecutaComando(
        "UPDATE ZELTA_PEC.MANIFESTO_CARGA SET SITUACAO = 'G'"
        " WHERE ID_MANIFESTO_CARGA = :ID",
        {{"ID", Q_ManifestoCarga->FieldByName("ID_MANIFESTO_CARGA")->Value()}});
  Atualizar();
}

void TF_ManifestoCarga::B_PrintClick(TObject* Sender) {
  // The list's own listing of what the grid shows comes first, as on every list.
  TF_EntryGrid2::B_PrintClick(Sender);
  if (Q_ManifestoCarga->IsEmpty()) return;
  const rtl::Variant id = Q_ManifestoCarga->FieldByName("ID_MANIFESTO_CARGA")->Value();
  const rtl::Variant frete = Q_ManifestoCarga->FieldByName("ID_FRETE_CTRC")->Value();
  const std::string cidade = Q_Empresa->Locate("CODIGO_EMPRESA", DBLookupComboBox1->KeyValue())
                                 ? TextoDe(Q_Empresa->FieldByName("CIDADE")->Value())
                                 : std::string();
  RDprint.OpcoesPreview.Preview = false;
  RDprint.Abrir();
  FormataRelatorioManifesto(RDprint);
  bool impresso = false;
  try {
    if (ComporRelatorioManifesto(RDprint, Database1(), frete, cidade, rtl::Date()) > 0) {
      RDprint.Fechar();
      impresso = true;
    } else {
      RDprint.DescartaDesde({});
      MessageDlg("O manifesto não tem notas fiscais: nada foi impresso e ele continua gerado.",
                 mtInformation, {mbOK});
    }
  } catch (const std::exception& e) {
    if (RDprint.Aberto()) RDprint.DescartaDesde({});
    MessageDlg(std::string("Não foi possível imprimir o manifesto: ") + e.what() +
                   "\rO manifesto continua gerado.",
               mtError, {mbOK});
  }
  // Marked printed only once its pages went to the printer.
  if (impresso)
    ExecutaComando(
        "UPDATE ZELTA_PEC.MANIFESTO_CARGA SET SITUACAO = 'I'"
        " WHERE ID_MANIFESTO_CARGA = :ID AND SITUACAO = 'G'",
        {{"ID", id}});
  Atualizar();
}
