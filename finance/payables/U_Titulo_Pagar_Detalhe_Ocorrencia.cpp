#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include "finance/payables/ConsultaPagar.h"
#include "finance/payables/DetalhePagarApoio.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using namespace detalhe_pagar;

namespace {

constexpr const char* kSqlHistoricoOcorrencia =
    "SELECT H.ID_HISTORICO_OCORRENCIA, H.ID_OCORRENCIA_PAGAR, H.SEQUENCIAL_TITULO_PAGAR, H.DATA,"
    " H.USUARIO, H.COMPLEMENTO, H.OBSERVACAO, H.DATA_CRIACAO, H.SEQUENCIAL_NOTA_ENTRADA, H.ORIGEM,"
    " O.DESCRICAO DESCRICAO_OCORRENCIA, O.CAMPO_MODIFICACAO,"
    " SUBSTR(H.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR, L.ID_OCORRENCIA_LOGISTICA"
    "  FROM ZELTA_FIN.HISTORICO_OCORRENCIA H"
    "  LEFT JOIN ZELTA_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR"
    "  LEFT JOIN ZELTA_FIN.OCORRENCIA_LOGISTICA L"
    "    ON L.ID_HISTORICO_OCORRENCIA = H.ID_HISTORICO_OCORRENCIA"
    " WHERE H.SEQUENCIAL_TITULO_PAGAR = :TITULO"
    " ORDER BY H.DATA_CRIACAO, H.SEQUENCIAL_TITULO_PAGAR";

struct TipoOcorrencia {
  bool existe = false;
  std::string descricao;
  bool complemento = false;
  std::string tipo, campo;
  bool atualiza = false;
  bool permitido = false;
};

TipoOcorrencia LeTipo(const rtl::Variant& codigo) {
  TipoOcorrencia t;
  if (codigo.IsNull()) return t;
  auto q = ConsultaPagar(
      "SELECT DESCRICAO, NVL(COMPLEMENTO, 0) COMPLEMENTO, TIPO_COMPLEMENTO, CAMPO_MODIFICACAO,"
      " NVL(ATUALIZA_TITULO, 0) ATUALIZA_TITULO,"
      " ZELTA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(ID_OCORRENCIA_PAGAR) PERMITIDO"
      "  FROM ZELTA_FIN.OCORRENCIA_PAGAR WHERE ID_OCORRENCIA_PAGAR = :C",
      {{"C", codigo}});
  if (q->IsEmpty()) return t;
  t.existe = true;
  t.descricao = TextoDe(q->FieldByName("DESCRICAO")->Value());
  t.complemento = NumeroDe(q->FieldByName("COMPLEMENTO")->Value()) == 1;
  t.tipo = TextoDe(q->FieldByName("TIPO_COMPLEMENTO")->Value());
  t.campo = TextoDe(q->FieldByName("CAMPO_MODIFICACAO")->Value());
  t.atualiza = NumeroDe(q->FieldByName("ATUALIZA_TITULO")->Value()) == 1;
  t.permitido = NumeroDe(q->FieldByName("PERMITIDO")->Value()) == 1;
  return t;
}

std::string Aspas(const std::string& s) {
  return "\"" + s + "\"";
}

}  // namespace

std::string MensagemSemPermissaoOcorrencia(const std::string& usuario,
                                           const std::string& descricao) {
  return "Operação não permitida! Usuário: " + Aspas(usuario) +
         ", não tem permissão na oocorrencia a pagar: " + Aspas(descricao) +
         ".  Por favor, verifique!";
}

// ------------------------------------------------------------------------------ dialog

TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia(
    TComponent* AOwner, TF_Titulo_Pagar_Detalhe& detalhe)
    : TF_DetailGrid2(AOwner), detalhe_(detalhe) {
  SetName("F_Titulo_Pagar_Detalhe_Ocorrencia");
  SetCaption("Detalhes Ocorrências");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(560);
  SetClientHeight(300);
  data::TDataSource* ds = Own<data::TDataSource>(this, "DS_Ocorrencia", "TDataSource");
  ds->SetDataSet(detalhe.Q_HistoricoOcorrencia);
  auto* p = new TPanel(this);
  p->SetName("Panel1");
  p->SetParent(this);
  p->SetCaption("");
  p->SetBounds(0, 40, 560, 260);
  controles::Rotulo(this, p, "Label1", "Ocorrência", 8, 11, 90);
  DBEdit1 = controles::Ligado<TDBEdit>(this, p, "DBEdit1", ds, "ID_OCORRENCIA_PAGAR", 100, 8, 70);
  b_ocorrencia = controles::Pesquisa(this, p, "b_ocorrencia", 172, 8);
  lblDescricao = controles::Rotulo(this, p, "lblDescricao", "", 200, 11, 350);
  controles::Rotulo(this, p, "Label2", "Data", 8, 41, 90);
  DBDateEdit1 = controles::Ligado<TDBDateEdit>(this, p, "DBDateEdit1", ds, "DATA", 100, 38, 110);
  controles::Rotulo(this, p, "Label3", "Complemento", 8, 71, 90);
  AdrockMaskEdit1 = new TMaskEdit(this);
  AdrockMaskEdit1->SetName("AdrockMaskEdit1");
  AdrockMaskEdit1->SetParent(p);
  AdrockMaskEdit1->SetBounds(100, 68, 200, 22);
  controles::Rotulo(this, p, "Label4", "Observação", 8, 101, 90);
  DBMemo1 = controles::Ligado<TDBMemo>(this, p, "DBMemo1", ds, "OBSERVACAO", 100, 98, 450, 150);
  b_ocorrencia->OnClick = [this](TObject* s) { b_ocorrenciaClick(s); };
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBEdit1->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_ocorrencia->Enabled()) b_ocorrencia->Click();
  };
  AdrockMaskEdit1->OnChange = [this](TObject* s) { AdrockMaskEdit1Change(s); };
  FirstTabField = DBEdit1;
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  // What the database does to the title for the occurrence, inside the occurrence's save.
  OnCommit = [this](bool excluindo) {
    if (excluindo) return;
    data::TQuery q(&Database1());
    q.SetSQLText("BEGIN ZELTA_FIN.PKG_OCORRENCIA_PAGAR.APLICA_OCORRENCIA(:ID); END;");
    q.ParamByName("ID")->SetValue(Linha().FieldByName("ID_HISTORICO_OCORRENCIA")->Value());
    q.ExecSQL();
  };
}

data::TQuery& TF_Titulo_Pagar_Detalhe_Ocorrencia::Linha() const {
  return *detalhe_.Q_HistoricoOcorrencia;
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  DBDateEdit1->SetEnabled(false);
  AdrockMaskEdit1->SetEditMask("");
  AdrockMaskEdit1->SetText("");
  lblDescricao->SetCaption("");
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::B_NovoClick(TObject* Sender) {
  Foca(DBEdit1);
  TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::b_ocorrenciaClick(TObject*) {
  Foca(DBEdit1);
  if (!F_PesquisaGlobal) Application->CreateForm(F_PesquisaGlobal);
  F_PesquisaGlobal->Query->Close();
  F_PesquisaGlobal->Query->SetDatabase(&Database1());
  F_PesquisaGlobal->Query->SetSQLText(
      "SELECT O.DESCRICAO \"Descrição\", O.ID_OCORRENCIA_PAGAR \"Código\""
      "  FROM ZELTA_FIN.OCORRENCIA_PAGAR O WHERE UPPER(O.DESCRICAO) LIKE :WordSearch"
      "   AND ZELTA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(O.ID_OCORRENCIA_PAGAR) = 1"
      " ORDER BY O.DESCRICAO");
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const rtl::Variant v = F_PesquisaGlobal->Open();
  if (v.IsNull()) return;
  data::TQuery& l = Linha();
  if (!l.Editing()) l.Edit();
  l.FieldByName("ID_OCORRENCIA_PAGAR")->SetValue(v);
  DBEdit1Exit(DBEdit1);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1Exit(TObject*) {
  data::TQuery& l = Linha();
  const TipoOcorrencia t = LeTipo(l.FieldByName("ID_OCORRENCIA_PAGAR")->Value());
  auto complemento = [&](const std::string& texto) {
    if (!l.Editing()) l.Edit();
    l.FieldByName("COMPLEMENTO")->SetValue(texto);
    AdrockMaskEdit1->SetText(texto);
  };
  if (t.existe) {
    AdrockMaskEdit1->SetEditMask("");
    if (!t.permitido)
      Recusa(DBEdit1, MensagemSemPermissaoOcorrencia(UsuarioAtual(), t.descricao), mtError);
    if (t.complemento) {
      AdrockMaskEdit1->SetEnabled(true);
      AdrockMaskEdit1->SetReadOnly(false);
      AdrockMaskEdit1->SetColor(clWindow);
      if (t.tipo == "D") {
        AdrockMaskEdit1->SetEditMask("!99/99/0000;0;");
      } else if (t.tipo == "C") {
        if (t.campo == "U")
          complemento(detalhe_.Txt("NUMERO_TITULO"));
        else if (t.campo == "R")
          complemento(detalhe_.Txt("NUMERO_TITULO_BANCO"));
        else if (t.campo == "G") {
          complemento(".");
          AdrockMaskEdit1->SetEnabled(false);
          AdrockMaskEdit1->SetColor(clBtnFace);
        }
      } else if (t.tipo == "V") {
        complemento(".");
        AdrockMaskEdit1->SetEnabled(false);
      }
    } else {
      complemento(".");
      AdrockMaskEdit1->SetEnabled(false);
      AdrockMaskEdit1->SetColor(clMenu);
    }
  }
  if (!l.Editing() && l.Active()) l.Edit();
  l.FieldByName("DESCRICAO_OCORRENCIA")
      ->SetValue(t.existe ? rtl::Variant(t.descricao) : rtl::Variant());
  lblDescricao->SetCaption(t.descricao);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::AdrockMaskEdit1Change(TObject*) {
  data::TQuery& l = Linha();
  if (!l.Active()) return;
  if (!l.Editing()) l.Edit();
  l.FieldByName("COMPLEMENTO")->SetValue(AdrockMaskEdit1->Text());
}

// ------------------------------------------------------------------------------ detail's tab

void TF_Titulo_Pagar_Detalhe::MontaOcorrencias() {
  Q_HistoricoOcorrencia = Own<data::TQuery>(this, "Q_HistoricoOcorrencia", "TQuery", &Database1());
  Q_HistoricoOcorrencia->SetSQLText(kSqlHistoricoOcorrencia);
  Q_HistoricoOcorrencia->ParamByName("TITULO")->SetDataType(data::ftFloat);
  UpdateOcorrencia = Own<data::TUpdateSQL>(this, "UpdateOcorrencia", "TUpdateSQL");
  UpdateOcorrencia->SetInsertSQL(rtl::TStringList{
      "INSERT INTO ZELTA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR,"
      " SEQUENCIAL_TITULO_PAGAR, DATA, USUARIO, COMPLEMENTO, OBSERVACAO, DATA_CRIACAO) VALUES"
      " (:ID_HISTORICO_OCORRENCIA, :ID_OCORRENCIA_PAGAR, :SEQUENCIAL_TITULO_PAGAR, :DATA, :USUARIO,"
      " :COMPLEMENTO, :OBSERVACAO, :DATA_CRIACAO)"});
  UpdateOcorrencia->SetModifySQL(rtl::TStringList{
      "UPDATE ZELTA_FIN.HISTORICO_OCORRENCIA SET ID_OCORRENCIA_PAGAR = :ID_OCORRENCIA_PAGAR,"
      " SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR, DATA = :DATA, USUARIO = :USUARIO,"
      " COMPLEMENTO = :COMPLEMENTO, OBSERVACAO = :OBSERVACAO"
      " WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA"});
  UpdateOcorrencia->SetDeleteSQL(
      rtl::TStringList{"DELETE FROM ZELTA_FIN.HISTORICO_OCORRENCIA"
                       " WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA"});
  Q_HistoricoOcorrencia->SetCachedUpdates(true);
  Q_HistoricoOcorrencia->SetUpdateObject(UpdateOcorrencia);
  Q_HistoricoOcorrencia->AfterInsert = [this](data::TDataSet& d) {
    d.FieldByName("ID_HISTORICO_OCORRENCIA")
        ->SetValue(static_cast<double>(ProximoSequencial("zelta_fin.sq_historico_ocorrencia")));
    d.FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetValue(Campo("SEQUENCIAL_TITULO_PAGAR"));
    d.FieldByName("USUARIO")->SetValue(UsuarioAtual());
    const rtl::TDateTime agora = DataServidor();
    d.FieldByName("DATA")->SetValue(rtl::DateOf(agora));
    d.FieldByName("DATA_CRIACAO")->SetValue(agora);
  };
  Q_HistoricoOcorrencia->BeforePost = [this](data::TDataSet& d) {
    const TipoOcorrencia t = LeTipo(d.FieldByName("ID_OCORRENCIA_PAGAR")->Value());
    TWinControl* codigo = F_Ocorrencia ? F_Ocorrencia->DBEdit1 : nullptr;
    if (t.existe && !t.permitido)
      Recusa(codigo, MensagemSemPermissaoOcorrencia(UsuarioAtual(), t.descricao), mtError);
    if (TextoDe(d.FieldByName("COMPLEMENTO")->Value()).empty())
      Recusa(codigo, "Por Favor informe o Complemento!", mtWarning);
  };
  Q_HistoricoOcorrencia->AfterPost = [this](data::TDataSet&) {
    auto formato = [this](const char* campo) {
      return rtl::FormatFloat("###,###,##0.00", Num(campo));
    };
    auto data = [this](const char* campo) {
      const rtl::Variant v = Campo(campo);
      return v.IsNull() ? std::string()
                        : rtl::FormatDateTime("dd/mm/yyyy", rtl::TDateTime(v.AsFloat()));
    };
    lista_.texto_log = "Chave: " + Txt("SEQUENCIAL_TITULO_PAGAR") +
                       "; Emissao: " + data("DATA_EMISSAO") +
                       "; Vencimento: " + data("DATA_VENCIMENTO") + "; Valor: " + formato("VALOR") +
                       "; Baixa: " + data("DATA_BAIXA") + "; Valor Pago: " + formato("VALOR_PAGO") +
                       "; Local de cobrança: " + Txt("CODIGO_EMPRESA_LOCAL");
  };
  Q_HistoricoOcorrencia->BeforeDelete = [](data::TDataSet& d) {
    if (!d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value().IsNull() &&
        TextoDe(d.FieldByName("ORIGEM")->Value()) == "A" &&
        TextoDe(d.FieldByName("OBSERVACAO")->Value()).rfind("(CVF)", 0) == 0) {
      MessageDlg(
          "Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de"
          " Vencimento em dias Fixo. Por favor verifique.",
          mtError, {mbOK});
      rtl::Abort();
    }
    const TipoOcorrencia t = LeTipo(d.FieldByName("ID_OCORRENCIA_PAGAR")->Value());
    if (!t.atualiza) return;
    // Title-changing occurrences are undone last in, first out.
    auto ultima = ConsultaPagar(
        "SELECT H.ID_HISTORICO_OCORRENCIA FROM ZELTA_FIN.HISTORICO_OCORRENCIA H"
        "  JOIN ZELTA_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR"
        " WHERE H.SEQUENCIAL_TITULO_PAGAR = :T AND O.ATUALIZA_TITULO = 1"
        " ORDER BY H.DATA_CRIACAO DESC, H.ID_HISTORICO_OCORRENCIA DESC",
        {{"T", d.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()}});
    if (!ultima->IsEmpty() && NumeroDe(ultima->Fields()[0]->Value()) !=
                                  NumeroDe(d.FieldByName("ID_HISTORICO_OCORRENCIA")->Value())) {
      MessageDlg(
          "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados"
          " do titulo devem ser excluídas de acordo com a ordem de criação das mesmas, a última"
          " criada deverá ser a primeira a ser excluída.",
          mtError, {mbOK});
      rtl::Abort();
    }
  };
  DS_Ocorrencia = Own<data::TDataSource>(this, "DS_HistoricoOcorrencia", "TDataSource");
  DS_Ocorrencia->SetDataSet(Q_HistoricoOcorrencia);
  dbg_Ocorrencia = new TDBGrid(this);
  dbg_Ocorrencia->SetName("dbg_Ocorrencia");
  dbg_Ocorrencia->SetParent(TabOcorrencias);
  dbg_Ocorrencia->SetBounds(8, 40, 868, 380);
  dbg_Ocorrencia->SetReadOnly(true);
  dbg_Ocorrencia->SetDataSource(DS_Ocorrencia);
  for (auto [campo, titulo, largura] : {std::tuple{"ID_HISTORICO_OCORRENCIA", "Id", 60},
                                        {"DATA", "Data", 80},
                                        {"USUARIO", "Usuário", 90},
                                        {"ID_OCORRENCIA_PAGAR", "Ocorrência", 70},
                                        {"DESCRICAO_OCORRENCIA", "Descrição", 180},
                                        {"COMPLEMENTO", "Complemento", 120},
                                        {"OBSERVACAO_MOSTRAR", "Observação", 250}})
    dbg_Ocorrencia->AddColumn(campo, titulo, largura);
  dbg_Ocorrencia->OnCellClick = [this](TColumn* coluna) {
    if (!coluna || coluna->FieldName != "OBSERVACAO_MOSTRAR" || Q_HistoricoOcorrencia->IsEmpty())
      return;
    MostraObservacaoOcorrencia(TextoDe(Q_HistoricoOcorrencia->FieldByName("OBSERVACAO")->Value()));
  };
  b_AdicionaOcorrencia->OnClick = [this](TObject* s) { b_add_ocorrenciaClick(s); };
  b_ExcluiOcorrencia->OnClick = [this](TObject* s) { b_del_ocorrenciaClick(s); };
}

void TF_Titulo_Pagar_Detalhe::AbreOcorrencias() {
  Q_HistoricoOcorrencia->Close();
  Q_HistoricoOcorrencia->ParamByName("TITULO")->SetValue(Campo("SEQUENCIAL_TITULO_PAGAR"));
  Q_HistoricoOcorrencia->Open();
}

void TF_Titulo_Pagar_Detalhe::GravaTituloAntesDoFilho() {
  if (lista_.utiliza_devolucao == 1)
    Gravar(Titulo());
  else
    Grava();
  if (!Editando()) Titulo().Edit();
}

void TF_Titulo_Pagar_Detalhe::b_add_ocorrenciaClick(TObject*) {
  data::TQuery& t = Titulo();
  if ((t.State() == data::dsEdit && Campo("DATA_BAIXA").IsNull()) || t.State() == data::dsInsert)
    GravaTituloAntesDoFilho();
  AbreOcorrencias();
  F_Ocorrencia->NovoRegistro(*Q_HistoricoOcorrencia);
  RecarregaTituloPagar();
  if (!Editando()) t.Edit();
  AbreOcorrencias();
}

void TF_Titulo_Pagar_Detalhe::b_del_ocorrenciaClick(TObject*) {
  if (!Q_HistoricoOcorrencia->Active() || Q_HistoricoOcorrencia->IsEmpty()) return;
  auto direito = ConsultaPagar(
      "SELECT NVL(PERMITE_EXCLUIR_OCORRENCIA, 0) FROM ZELTA_RH.FUNCIONARIO WHERE USERNAME = "
      "TRIM(USER)");
  if (direito->IsEmpty() || NumeroDe(direito->Fields()[0]->Value()) == 0) {
    MessageDlg("Usuário não possui permissão para excluir a Ocorrência !", mtInformation, {mbOK});
    rtl::Abort();
  }
  const TipoOcorrencia tipo =
      LeTipo(Q_HistoricoOcorrencia->FieldByName("ID_OCORRENCIA_PAGAR")->Value());
  if (tipo.existe && !tipo.permitido) {
    MessageDlg("Operação não permitida! Usuário: " + Aspas(UsuarioAtual()) +
                   ", não tem permissão na Ocorrência à pagar.  Por favor, verifique!",
               mtError, {mbOK});
    rtl::Abort();
  }
  const rtl::Variant linha = Q_HistoricoOcorrencia->FieldByName("ID_HISTORICO_OCORRENCIA")->Value();
  if (Titulo().State() == data::dsEdit && Campo("DATA_BAIXA").IsNull()) {
    GravaTituloAntesDoFilho();
    AbreOcorrencias();
    Q_HistoricoOcorrencia->Locate("ID_HISTORICO_OCORRENCIA", linha);
  }
  const rtl::Variant logistica =
      Q_HistoricoOcorrencia->FieldByName("ID_OCORRENCIA_LOGISTICA")->Value();
  if (!logistica.IsNull()) {
    MessageDlg("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (" +
                   logistica.AsString() +
                   "). Por favor, efetue a exclusão pela tela de Ocorrência de Logística.",
               mtInformation, {mbOK});
    rtl::Abort();
  }
  if (lista_.utiliza_devolucao == 1) {
    Q_HistoricoOcorrencia->Delete();
    Q_HistoricoOcorrencia->ApplyUpdates();
    Q_HistoricoOcorrencia->CommitUpdates();
  } else {
    F_Ocorrencia->ExcluiRegistro(*Q_HistoricoOcorrencia);
  }
  RecarregaTituloPagar();
  if (!Editando()) Titulo().Edit();
  AbreOcorrencias();
}
