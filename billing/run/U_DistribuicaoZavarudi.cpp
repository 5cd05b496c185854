#include "billing/run/U_DistribuicaoZavarudi.h"

#include "billing/run/DistribuicaoZavarudi.h"
#include "billing/run/U_DistribuicaoZavarudiDetalhe.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/forms/C_Global_Form.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

TF_DistribuicaoZavarudi* F_DistribuicaoZavarudi = nullptr;

namespace {

constexpr const char* kInformeCliente = "Por favor Informe um cliente!";
constexpr const char* kParametros = "É necessário digitar os parâmetros corretamente! ";

using controles::Campo;
using controles::Pesquisa;
using controles::Rotulo;

TButton* Botao(TForm* dono, TWinControl* pai, const std::string& nome, const std::string& texto,
               int x, int y, int largura = 90) {
  return controles::Botao(dono, pai, nome, texto, x, y, largura);
}

TDBText* Texto(TForm* dono, TWinControl* pai, const std::string& nome, data::TDataSource* ds,
               const std::string& campo, int x, int y, int largura) {
  auto* t = new TDBText(dono);
  t->SetName(nome);
  t->SetParent(pai);
  t->SetBounds(x, y, largura, 16);
  t->SetDataSource(ds);
  t->SetDataField(campo);
  return t;
}

void Formata(data::TDataSet& ds, const char* campo, const char* formato) {
  if (data::TField* f = ds.FindField(campo)) f->SetDisplayFormat(formato);
}

void Mensagem(const std::string& texto, TMsgDlgType tipo) {
  MessageDlg(texto, tipo, {mbOK});
}

}  // namespace

TF_DistribuicaoZavarudi::TF_DistribuicaoZavarudi(TComponent* AOwner) : TF_Single_Form(AOwner) {
  SetName("F_DistribuicaoZavarudi");
  SetCaption("Distribuição");
  SetClientWidth(860);
  SetClientHeight(600);
  SetPosition(poScreenCenter);
  data::TDatabase* db = &Database1();
  auto query = [&](const char* nome) {
    auto* q = Own<data::TQuery>(this, nome, "TQuery");
    q->SetName(nome);
    q->SetDatabase(db);
    return q;
  };
  auto fonte = [&](const char* nome, data::TDataSet* ds) {
    auto* s = Own<data::TDataSource>(this, nome, "TDataSource");
    s->SetDataSet(ds);
    return s;
  };

  Q_Pedido = query("Q_Pedido");
  Q_Pedido->SetSQLText(
      "SELECT P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO, P.CODIGO_CLIENTE, P.CODIGO_REPRESENTANTE,\n"
      "       P.CODIGO_REPRESENTANTE || ' - ' || R.NOME_FANTASIA NOME_FANTASIA_REPRESENTANTE,\n"
      "       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO,\n"
      "       CP.CODIGO_CONDICAO_PAGAMENTO || ' - ' || CP.DESCRICAO CONDICAO_PEDIDO\n"
      "  FROM ZELTA_VEN.PEDIDO P\n"
      "  LEFT JOIN ZELTA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
      "  LEFT JOIN ZELTA_VEN.CONDICAO_PAGAMENTO CP\n"
      "         ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      " ORDER BY P.SEQUENCIAL_PEDIDO");
  Q_Produto = query("Q_Produto");
  Q_Produto->SetSQLText(SqlProdutosADistribuir(true, true, false));
  Q_Produto->AfterOpen = [this](data::TDataSet& ds) {
    Formata(ds, "PESO", ",0.000");
    Formata(ds, "QUANTIDADE", ",0.000");
    Formata(ds, "VALOR_UNITARIO", "###,##0.00");
    b_adiciona->SetEnabled(!ds.IsEmpty());
  };
  Q_Distribuicao = query("Q_Distribuicao");
  Q_Distribuicao->SetSQLText(
      "SELECT D.ID_DISTRIBUICAO_ZAVARUDI, D.CODIGO_CLIENTE, D.SEQUENCIAL_PEDIDO,\n"
      "       D.SEQUENCIAL_CONDICAO_PAGAMENTO, D.ID_ESPECIE_COBRANCA\n"
      "  FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI D\n"
      " WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND D.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
      "   AND D.ID_DISTRIBUICAO_ZAVARUDI = :ID_DISTRIBUICAO_ZAVARUDI");
  Upd_Distribuicao = Own<data::TUpdateSQL>(this, "Upd_Distribuicao", "TUpdateSQL");
  Upd_Distribuicao->InsertSQL().SetText(
      "INSERT INTO ZELTA_VEN.DISTRIBUICAO_ZAVARUDI (ID_DISTRIBUICAO_ZAVARUDI, CODIGO_CLIENTE,\n"
      "       SEQUENCIAL_PEDIDO, SEQUENCIAL_CONDICAO_PAGAMENTO)\n"
      "VALUES (:ID_DISTRIBUICAO_ZAVARUDI, :CODIGO_CLIENTE, :SEQUENCIAL_PEDIDO,\n"
      "        :SEQUENCIAL_CONDICAO_PAGAMENTO)");
  Upd_Distribuicao->ModifySQL().SetText(
      "UPDATE ZELTA_VEN.DISTRIBUICAO_ZAVARUDI SET CODIGO_CLIENTE = :CODIGO_CLIENTE,\n"
      "       SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO,\n"
      "       SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO\n"
      " WHERE ID_DISTRIBUICAO_ZAVARUDI = :OLD_ID_DISTRIBUICAO_ZAVARUDI");
  Upd_Distribuicao->DeleteSQL().SetText(
      "DELETE FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI\n"
      " WHERE ID_DISTRIBUICAO_ZAVARUDI = :OLD_ID_DISTRIBUICAO_ZAVARUDI");
  Q_Distribuicao->SetCachedUpdates(true);
  Q_Distribuicao->SetUpdateObject(Upd_Distribuicao);

  Q_ItemDistribuicao = query("Q_ItemDistribuicao");
  Q_ItemDistribuicao->SetSQLText(
      "SELECT DI.ID_DISTRIBUICAO_ZAVARUDI_ITEM, DI.ID_DISTRIBUICAO_ZAVARUDI,\n"
      "       DI.SEQUENCIAL_PRODUTO, DI.QUANTIDADE, DI.VALOR_UNITARIO, DI.PESO_ZAVARUDI,\n"
      "       PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.CODIGO_UNIDADE_MEDIDA\n"
      "  FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI_ITEM DI\n"
      "  LEFT JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = DI.SEQUENCIAL_PRODUTO\n"
      " WHERE DI.ID_DISTRIBUICAO_ZAVARUDI = :ID_DISTRIBUICAO_ZAVARUDI\n"
      " ORDER BY DI.ID_DISTRIBUICAO_ZAVARUDI_ITEM");
  Upd_ItemDistribuicao = Own<data::TUpdateSQL>(this, "Upd_ItemDistribuicao", "TUpdateSQL");
  Upd_ItemDistribuicao->InsertSQL().SetText(
      "INSERT INTO ZELTA_VEN.DISTRIBUICAO_ZAVARUDI_ITEM (ID_DISTRIBUICAO_ZAVARUDI_ITEM,\n"
      "       ID_DISTRIBUICAO_ZAVARUDI, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO)\n"
      "VALUES (:ID_DISTRIBUICAO_ZAVARUDI_ITEM, :ID_DISTRIBUICAO_ZAVARUDI, :SEQUENCIAL_PRODUTO,\n"
      "        :QUANTIDADE, :VALOR_UNITARIO)");
  Upd_ItemDistribuicao->ModifySQL().SetText(
      "UPDATE ZELTA_VEN.DISTRIBUICAO_ZAVARUDI_ITEM SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO,\n"
      "       QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO\n"
      " WHERE ID_DISTRIBUICAO_ZAVARUDI_ITEM = :OLD_ID_DISTRIBUICAO_ZAVARUDI_ITEM");
  Upd_ItemDistribuicao->DeleteSQL().SetText(
      "DELETE FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI_ITEM\n"
      " WHERE ID_DISTRIBUICAO_ZAVARUDI_ITEM = :OLD_ID_DISTRIBUICAO_ZAVARUDI_ITEM\n"
      "   AND ID_DISTRIBUICAO_ZAVARUDI = :OLD_ID_DISTRIBUICAO_ZAVARUDI");
  Q_ItemDistribuicao->SetCachedUpdates(true);
  Q_ItemDistribuicao->SetUpdateObject(Upd_ItemDistribuicao);
  Q_ItemDistribuicao->AfterOpen = [](data::TDataSet& ds) {
    Formata(ds, "QUANTIDADE", ",0.000");
    Formata(ds, "VALOR_UNITARIO", "###,##0.00");
  };
  Q_ItemDistribuicao->AfterInsert = [this](data::TDataSet& ds) {
    ds.FieldByName("ID_DISTRIBUICAO_ZAVARUDI")
        ->SetAsInteger(static_cast<std::int64_t>(sequencial_distribuicao));
  };
  Q_ItemDistribuicao->BeforePost = [this](data::TDataSet& ds) {
    data::TField* q = ds.FieldByName("QUANTIDADE");
    if (exigeQuantidade_ && (q->IsNull() || q->AsFloat() <= 0)) {
      Mensagem("Quantidade Informada deve ser maior que zero!", mtWarning);
      rtl::Abort();
    }
    data::TField* id = ds.FieldByName("ID_DISTRIBUICAO_ZAVARUDI_ITEM");
    if (id->IsNull())
      id->SetAsInteger(ProximoSequencial("ZELTA_VEN.SQ_DISTRIBUICAO_ZAVARUDI_ITEM"));
  };

  DS_Pedido = fonte("DS_Pedido", Q_Pedido);
  DS_Produto = fonte("DS_Produto", Q_Produto);
  DS_ItemDistribuicao = fonte("DS_ItemDistribuicao", Q_ItemDistribuicao);

  b_desfaz = NovoBotaoFerramenta(this, ToolBar1, "b_desfaz", "&Desfazer Distribuição",
                                 "Desfazer a distribuição");
  b_desfaz->OnClick = [this](TObject* s) { b_desfazClick(s); };

  Panel1 = new TPanel(this);
  Panel1->SetName("Panel1");
  Panel1->SetParent(this);
  Panel1->SetAlign(alTop);
  Panel1->SetHeight(112);
  Panel1->SetCaption("");
  Rotulo(this, Panel1, "Pedido", 10, 10);
  DBText1 = Texto(this, Panel1, "DBText1", DS_Pedido, "NUMERO_PEDIDO", 130, 10, 100);
  Label_Agente = Rotulo(this, Panel1, "Agente", 250, 10);
  DBText3 = Texto(this, Panel1, "DBText3", DS_Pedido, "NOME_FANTASIA_REPRESENTANTE", 310, 10, 240);
  Rotulo(this, Panel1, "Cond. Pagamento", 570, 10);
  DBText2 = Texto(this, Panel1, "DBText2", DS_Pedido, "CONDICAO_PEDIDO", 690, 10, 160);

  Rotulo(this, Panel1, "Cliente", 10, 40);
  Edit_Cliente = Campo(this, Panel1, "Edit_Cliente", 130, 37, 80);
  b_cliente = Pesquisa(this, Panel1, "b_cliente", 214, 37);
  Label_Cliente = Rotulo(this, Panel1, "", 244, 40, 330);
  Label_Cliente->SetName("Label_Cliente");
  Rotulo(this, Panel1, "Cond. Pagamento", 10, 70);
  Edit_Condicao = Campo(this, Panel1, "Edit_Condicao", 130, 67, 80);
  Edit_Condicao->SetText("0");
  b_Condicao = Pesquisa(this, Panel1, "b_Condicao", 214, 67);
  Label_Condicao = Rotulo(this, Panel1, "", 244, 70, 330);
  Label_Condicao->SetName("Label_Condicao");
  Label_Distribuicao = Rotulo(this, Panel1, "Distribuição", 590, 40);
  Label_Distribuicao->SetName("Label_Distribuicao");
  Edit_Distribuicao = Campo(this, Panel1, "Edit_Distribuicao", 690, 37, 80);
  Edit_Distribuicao->SetText("0");
  b_distribuicao = Pesquisa(this, Panel1, "b_distribuicao", 774, 37);
  b_executa = Botao(this, Panel1, "b_executa", "Atualizar (F9)", 690, 66, 108);

  Panel2 = new TPanel(this);
  Panel2->SetName("Panel2");
  Panel2->SetParent(this);
  Panel2->SetAlign(alBottom);
  Panel2->SetHeight(40);
  Panel2->SetCaption("");
  b_adiciona = Botao(this, Panel2, "b_adiciona", "&Adiciona", 10, 7);
  b_modifica = Botao(this, Panel2, "b_modifica", "&Modifica", 110, 7);
  b_exclui = Botao(this, Panel2, "b_exclui", "&Exclui", 210, 7);

  GroupBox1 = new TGroupBox(this);
  GroupBox1->SetName("GroupBox1");
  GroupBox1->SetParent(this);
  GroupBox1->SetCaption("A Distribuir");
  GroupBox1->SetAlign(alTop);
  GroupBox1->SetHeight(220);
  DBGrid1 = new TDBGrid(this);
  DBGrid1->SetName("DBGrid1");
  DBGrid1->SetParent(GroupBox1);
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetReadOnly(true);
  DBGrid1->SetDataSource(DS_Produto);
  DBGrid1->AddColumn("CODIGO_PRODUTO", "Código", 80);
  DBGrid1->AddColumn("DESCRICAO", "Produto", 340);
  DBGrid1->AddColumn("UNID_MEDIDA", "Unidade", 60);
  DBGrid1->AddColumn("QUANTIDADE", "Quantidade", 100);
  DBGrid1->AddColumn("VALOR_UNITARIO", "Vlr Unit", 100);
  DBGrid1->AddColumn("PESO", "Peso Médio", 100);

  GroupBox2 = new TGroupBox(this);
  GroupBox2->SetName("GroupBox2");
  GroupBox2->SetParent(this);
  GroupBox2->SetCaption("Distribuição");
  GroupBox2->SetAlign(alClient);
  DBGrid2 = new TDBGrid(this);
  DBGrid2->SetName("DBGrid2");
  DBGrid2->SetParent(GroupBox2);
  DBGrid2->SetAlign(alClient);
  DBGrid2->SetReadOnly(true);
  DBGrid2->SetDataSource(DS_ItemDistribuicao);
  DBGrid2->AddColumn("CODIGO_PRODUTO", "Código", 80);
  DBGrid2->AddColumn("DESCRICAO", "Produto", 340);
  DBGrid2->AddColumn("CODIGO_UNIDADE_MEDIDA", "Unidade", 60);
  DBGrid2->AddColumn("QUANTIDADE", "Quantidade", 100);
  DBGrid2->AddColumn("VALOR_UNITARIO", "Vlr. Unit.", 100);

  Edit_Cliente->OnExit = [this](TObject* s) { Edit_ClienteExit(s); };
  Edit_Condicao->OnExit = [this](TObject* s) { Edit_CondicaoExit(s); };
  Edit_Distribuicao->OnExit = [this](TObject* s) { Edit_DistribuicaoExit(s); };
  auto f3 = [](TSpeedButton* b) {
    return [b](TObject*, Word& Key, TShiftState) {
      if (Key == VK_F3) b->Click();
    };
  };
  Edit_Cliente->OnKeyDown = f3(b_cliente);
  Edit_Condicao->OnKeyDown = f3(b_Condicao);
  Edit_Distribuicao->OnKeyDown = [this](TObject* s, Word& Key, TShiftState Shift) {
    Edit_DistribuicaoKeyDown(s, Key, Shift);
  };
  b_cliente->OnClick = [this](TObject* s) { b_clienteClick(s); };
  b_Condicao->OnClick = [this](TObject* s) { b_CondicaoClick(s); };
  b_distribuicao->OnClick = [this](TObject* s) { b_distribuicaoClick(s); };
  b_executa->OnClick = [this](TObject* s) { b_executaClick(s); };
  b_adiciona->OnClick = [this](TObject* s) { b_adicionaClick(s); };
  b_modifica->OnClick = [this](TObject* s) { b_modificaClick(s); };
  b_exclui->OnClick = [this](TObject* s) { b_excluiClick(s); };
  DBGrid2->OnDblClick = [this](TObject* s) { b_modificaClick(s); };
  OnKeyDown = [this](TObject* s, Word& Key, TShiftState Shift) { FormKeyDown(s, Key, Shift); };
  OnClose = [this](TObject* s, TCloseAction& Action) { FormClose(s, Action); };
}

void TF_DistribuicaoZavarudi::FormCreate(TObject* Sender) {
  TF_Single_Form::FormCreate(Sender);
  F_DistribuicaoZavarudiDetalhe = CriaDetalhe();
}

TF_DistribuicaoZavarudiDetalhe* TF_DistribuicaoZavarudi::CriaDetalhe() {
  return Create<TF_DistribuicaoZavarudiDetalhe>(this, this);
}

void TF_DistribuicaoZavarudi::FormDestroy(TObject* Sender) {
  TF_Single_Form::FormDestroy(Sender);
}

void TF_DistribuicaoZavarudi::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  Label_Cliente->SetCaption("");
  Label_Condicao->SetCaption("");
  b_desfaz->SetEnabled(false);
  Q_Pedido->Close();
  Q_Pedido->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(Romaneio);
  Q_Pedido->Open();
  AbreDistribuicao(0, 0, Pedido());
  Q_Produto->Close();
  Q_Produto->ParamByName("SEQUENCIAL_PEDIDO")->SetAsInteger(Pedido());
  Q_Produto->Open();
  if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
}

std::int64_t TF_DistribuicaoZavarudi::Pedido() const {
  if (!Q_Pedido->Active() || Q_Pedido->IsEmpty()) return 0;
  return Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger();
}

std::int64_t TF_DistribuicaoZavarudi::Representante() const {
  if (!Q_Pedido->Active() || Q_Pedido->IsEmpty()) return 0;
  data::TField* f = Q_Pedido->FieldByName("CODIGO_REPRESENTANTE");
  return f->IsNull() ? 0 : f->AsInteger();
}

std::int64_t TF_DistribuicaoZavarudi::Cliente() {
  std::string t = rtl::Trim(Edit_Cliente->Text());
  if (t.empty()) return 0;
  try {
    return rtl::StrToInt(t);
  } catch (const rtl::Exception&) {
  }
  Mensagem(kParametros, mtWarning);
  if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
  return -1;
}

std::int64_t TF_DistribuicaoZavarudi::NumeroDistribuicao() {
  return rtl::StrToIntDef(rtl::Trim(Edit_Distribuicao->Text()), 0);
}

bool TF_DistribuicaoZavarudi::SemCliente() {
  std::int64_t cliente = Cliente();
  if (cliente < 0) rtl::Abort();  // already told
  if (cliente > 0) return false;
  Mensagem(kInformeCliente, mtWarning);
  if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
  return true;
}

void TF_DistribuicaoZavarudi::AbreDistribuicao(std::int64_t id, std::int64_t cliente,
                                               std::int64_t pedido) {
  Q_Distribuicao->Close();
  Q_Distribuicao->ParamByName("ID_DISTRIBUICAO_ZAVARUDI")->SetAsInteger(id);
  Q_Distribuicao->ParamByName("CODIGO_CLIENTE")->SetAsInteger(cliente);
  Q_Distribuicao->ParamByName("SEQUENCIAL_PEDIDO")->SetAsInteger(pedido);
  Q_Distribuicao->Open();
}

void TF_DistribuicaoZavarudi::AbreItensDistribuicao(std::int64_t id) {
  Q_ItemDistribuicao->Close();
  Q_ItemDistribuicao->ParamByName("ID_DISTRIBUICAO_ZAVARUDI")->SetAsInteger(id);
  Q_ItemDistribuicao->Open();
}

void TF_DistribuicaoZavarudi::Atualiza() {
  Q_Produto->Close();
  Q_Produto->ParamByName("SEQUENCIAL_PEDIDO")->SetAsInteger(Pedido());
  Q_Produto->Open();
}

void TF_DistribuicaoZavarudi::Edit_ClienteExit(TObject*) {
  Edit_Distribuicao->SetText("0");
  std::int64_t codigo = Cliente();
  if (codigo <= 0) return;
  if (!ClienteDoAgente(Database1(), codigo, Representante(), 0)) {
    Mensagem("Cliente bloqueado ou não pertence a este Agente!", mtError);
    if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
    return;
  }
  data::TQuery q(&Database1());
  q.SetSQLText("SELECT NOME_FANTAZIA FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO");
  q.ParamByName("CODIGO")->SetAsInteger(codigo);
  q.Open();
  Label_Cliente->SetCaption(q.IsEmpty() ? "" : q.Fields()[0]->AsString());
  if (CarregaDistribuicaoCliente()) return;
  Atualiza();
  AbreDistribuicao(0, codigo, Pedido());
  AbreItensDistribuicao(0);
  Edit_Condicao->SetText("0");
  Label_Condicao->SetCaption("");
  Edit_Distribuicao->SetText("0");
}

bool TF_DistribuicaoZavarudi::CarregaDistribuicaoCliente() {
  if (SemCliente()) rtl::Abort();
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT D.ID_DISTRIBUICAO_ZAVARUDI, CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO,\n"
      "       D.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
      "  FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI D\n"
      "  LEFT JOIN ZELTA_VEN.CONDICAO_PAGAMENTO CP\n"
      "         ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = D.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
      " WHERE D.SEQUENCIAL_PEDIDO = :PEDIDO AND D.CODIGO_CLIENTE = :CLIENTE\n"
      " ORDER BY D.ID_DISTRIBUICAO_ZAVARUDI");
  q.ParamByName("PEDIDO")->SetAsInteger(Pedido());
  q.ParamByName("CLIENTE")->SetAsInteger(Cliente());
  q.Open();
  if (q.IsEmpty()) return false;
  Edit_Condicao->SetText(q.FieldByName("CODIGO_CONDICAO_PAGAMENTO")->IsNull()
                             ? "0"
                             : q.FieldByName("CODIGO_CONDICAO_PAGAMENTO")->AsString());
  Label_Condicao->SetCaption(q.FieldByName("DESCRICAO")->AsString());
  sequencial_condicao = q.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat();
  sequencial_distribuicao = q.FieldByName("ID_DISTRIBUICAO_ZAVARUDI")->AsFloat();
  Edit_Distribuicao->SetText(q.FieldByName("ID_DISTRIBUICAO_ZAVARUDI")->AsString());
  b_executaClick(this);
  return true;
}

void TF_DistribuicaoZavarudi::b_clienteClick(TObject*) {
  std::string sql =
      "SELECT E.CODIGO_ENTIDADE \"Código\", C.NOME_FANTAZIA \"Fantasia\",\n"
      "       E.NOME \"Razão Social\", E.CPF_CNPJ \"CNPJ\"\n"
      "  FROM ZELTA_FIN.CLIENTE C\n"
      "  JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
      "  JOIN ZELTA_FIN.CLIENTE_REPRESENTANTE CR ON CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
      " WHERE CR.CODIGO_REPRESENTANTE = " +
      std::to_string(Representante()) + "\n   AND " + ClienteNaoBloqueado("C.CODIGO_CLIENTE") +
      "\n ORDER BY C.NOME_FANTAZIA";
  auto* p = Create<TF_PesquisaGlobal2>(this);
  rtl::Variant v = p->Open(sql, 1, 2, 1, pgWordSearch);
  p->Free();
  if (v.IsNull()) return;
  Edit_Cliente->SetText(v.AsString());
  Edit_ClienteExit(Edit_Cliente);
}

void TF_DistribuicaoZavarudi::Edit_CondicaoExit(TObject*) {
  // An open select reports no affected rows, so the check runs for every typed code.
  std::string codigo = rtl::Trim(Edit_Condicao->Text());
  if (codigo.empty() || codigo == "0") return;
  sequencial_condicao = static_cast<double>(CondicaoPorCodigo(Database1(), codigo).value_or(0));
  if (SemCliente()) return;
  if (auto descricao = CondicaoPermitida(Database1(), Cliente(), codigo))
    Label_Condicao->SetCaption(*descricao);
  else
    Mensagem("Condição de Pagamento inexistente ou não permitida para este cliente ! ", mtWarning);
}

void TF_DistribuicaoZavarudi::b_CondicaoClick(TObject*) {
  if (SemCliente()) return;
  std::string sql =
      "SELECT CP.CODIGO_CONDICAO_PAGAMENTO \"Código\", CP.DESCRICAO \"Descrição\"\n"
      "  FROM ZELTA_VEN.CONDICAO_PAGAMENTO CP\n"
      "  JOIN ZELTA_FIN.CONDICAO_SITUACAO CS\n"
      "    ON CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
      "  JOIN ZELTA_FIN.CLIENTE C ON C.SEQUENCIAL_SITUACAO_CLIENTE = "
      "CS.SEQUENCIAL_SITUACAO_CLIENTE\n"
      " WHERE C.CODIGO_CLIENTE = " +
      std::to_string(Cliente()) + "\n ORDER BY CP.DESCRICAO";
  auto* p = Create<TF_PesquisaGlobal2>(this);
  rtl::Variant v = p->Open(sql, 1, 2, 1, pgWordSearch);
  p->Free();
  if (v.IsNull()) return;
  Edit_Condicao->SetText(v.AsString());
  Edit_CondicaoExit(Edit_Condicao);
}

void TF_DistribuicaoZavarudi::Edit_DistribuicaoExit(TObject*) {
  std::int64_t id = NumeroDistribuicao();
  if (id == 0) return;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT D.ID_DISTRIBUICAO_ZAVARUDI, D.CODIGO_CLIENTE, C.RAZAO_SOCIAL,\n"
      "       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO, D.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
      "  FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI D\n"
      "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = D.CODIGO_CLIENTE\n"
      "  LEFT JOIN ZELTA_VEN.CONDICAO_PAGAMENTO CP\n"
      "         ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = D.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
      " WHERE D.ID_DISTRIBUICAO_ZAVARUDI = :ID AND D.SEQUENCIAL_PEDIDO = :PEDIDO");
  q.ParamByName("ID")->SetAsInteger(id);
  q.ParamByName("PEDIDO")->SetAsInteger(Pedido());
  q.Open();
  if (q.IsEmpty()) {
    Mensagem("Distribuição não Cadastrada. Por Favor Verifique!", mtWarning);
    return;
  }
  Edit_Cliente->SetText(q.FieldByName("CODIGO_CLIENTE")->AsString());
  Label_Cliente->SetCaption(q.FieldByName("RAZAO_SOCIAL")->AsString());
  Edit_Condicao->SetText(q.FieldByName("CODIGO_CONDICAO_PAGAMENTO")->IsNull()
                             ? "0"
                             : q.FieldByName("CODIGO_CONDICAO_PAGAMENTO")->AsString());
  Label_Condicao->SetCaption(q.FieldByName("DESCRICAO")->AsString());
  sequencial_condicao = q.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat();
  sequencial_distribuicao = static_cast<double>(id);
  b_desfaz->SetEnabled(true);
  bool aberta = Q_ItemDistribuicao->Active() &&
                Q_ItemDistribuicao->ParamByName("ID_DISTRIBUICAO_ZAVARUDI")->AsInteger() == id;
  if (!aberta) b_executaClick(this);
}

void TF_DistribuicaoZavarudi::Edit_DistribuicaoKeyDown(TObject* Sender, Word& Key, TShiftState) {
  if (Key == VK_F3) {
    b_distribuicao->Click();
    return;
  }
  if (Key != VK_RETURN) return;
  std::int64_t aberta =
      Q_ItemDistribuicao->Active()
          ? Q_ItemDistribuicao->ParamByName("ID_DISTRIBUICAO_ZAVARUDI")->AsInteger()
          : 0;
  if (NumeroDistribuicao() != aberta) Edit_DistribuicaoExit(Sender);
  b_adicionaClick(Sender);
}

void TF_DistribuicaoZavarudi::b_distribuicaoClick(TObject*) {
  std::string sql =
      "SELECT D.ID_DISTRIBUICAO_ZAVARUDI \"Código Distribuição\",\n"
      "       D.CODIGO_CLIENTE \"Código_Cliente\", C.RAZAO_SOCIAL \"Razão Social\",\n"
      "       CP.DESCRICAO \"Cond. Pagamento\"\n"
      "  FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI D\n"
      "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = D.CODIGO_CLIENTE\n"
      "  LEFT JOIN ZELTA_VEN.CONDICAO_PAGAMENTO CP\n"
      "         ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = D.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
      " WHERE D.SEQUENCIAL_PEDIDO = " +
      std::to_string(Pedido()) + "\n ORDER BY D.ID_DISTRIBUICAO_ZAVARUDI";
  auto* p = Create<TF_PesquisaGlobal2>(this);
  rtl::Variant v = p->Open(sql, 1, 3, 1, pgWordSearch);
  p->Free();
  if (v.IsNull()) return;
  Edit_Distribuicao->SetText(v.AsString());
  Edit_DistribuicaoExit(Edit_Distribuicao);
}

void TF_DistribuicaoZavarudi::b_executaClick(TObject*) {
  if (SemCliente()) return;
  Atualiza();
  AbreDistribuicao(NumeroDistribuicao(), Cliente(), Pedido());
  AbreItensDistribuicao(NumeroDistribuicao());
  b_desfaz->SetEnabled(!Q_ItemDistribuicao->IsEmpty());
}

void TF_DistribuicaoZavarudi::FormKeyDown(TObject* Sender, Word& Key, TShiftState) {
  if (Key == VK_F9) b_executaClick(Sender);
}

std::int64_t TF_DistribuicaoZavarudi::PreencheDistribuicao() {
  Q_Distribuicao->FieldByName("CODIGO_CLIENTE")->SetAsInteger(Cliente());
  data::TField* condicao = Q_Distribuicao->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO");
  if (auto c = CondicaoPorCodigo(Database1(), rtl::Trim(Edit_Condicao->Text())))
    condicao->SetAsInteger(*c);
  else
    condicao->Clear();
  return Q_Distribuicao->FieldByName("ID_DISTRIBUICAO_ZAVARUDI")->AsInteger();
}

void TF_DistribuicaoZavarudi::Grava() {
  if (SemCliente()) rtl::Abort();
  std::int64_t id = NumeroDistribuicao();
  std::int64_t cliente = Cliente();
  if (id != 0) AbreDistribuicao(id, cliente, Pedido());
  if (id != 0 && !Q_Distribuicao->IsEmpty()) {
    Q_Distribuicao->Edit();
    sequencial_distribuicao = static_cast<double>(PreencheDistribuicao());
  } else if (id == 0 && CarregaDistribuicaoCliente()) {
    Q_Distribuicao->Edit();
    sequencial_distribuicao = Q_Distribuicao->FieldByName("ID_DISTRIBUICAO_ZAVARUDI")->AsFloat();
  } else {
    Q_Distribuicao->Insert();
    Q_Distribuicao->FieldByName("ID_DISTRIBUICAO_ZAVARUDI")
        ->SetAsInteger(ProximoSequencial("ZELTA_VEN.SQ_DISTRIBUICAO_ZAVARUDI"));
    Q_Distribuicao->FieldByName("SEQUENCIAL_PEDIDO")->SetAsInteger(Pedido());
    sequencial_distribuicao = static_cast<double>(PreencheDistribuicao());
  }
  SalvaDistribuicao(cliente);
}

void TF_DistribuicaoZavarudi::SalvaDistribuicao(std::int64_t cliente) {
  data::TDatabase& db = Database1();
  const bool propria = !db.InTransaction();
  if (propria) db.StartTransaction();
  try {
    Q_Distribuicao->Post();
    Q_Distribuicao->ApplyUpdates();
    Q_Distribuicao->CommitUpdates();
    if (propria) db.Commit();
  } catch (...) {
    if (propria && db.InTransaction()) db.Rollback();
    Q_Distribuicao->CancelUpdates();
    throw;
  }
  AbreDistribuicao(static_cast<std::int64_t>(sequencial_distribuicao), cliente, Pedido());
}

void TF_DistribuicaoZavarudi::Cancela() {
  if (Q_Distribuicao->State() != data::dsBrowse) Q_Distribuicao->Cancel();
  Q_Distribuicao->CancelUpdates();
  AbreDistribuicao(NumeroDistribuicao(), Cliente(), Pedido());
}

bool TF_DistribuicaoZavarudi::VerificaItensDistribuicao(std::int64_t id) {
  if (!DistribuicaoSemItens(Database1(), id)) return false;
  Mensagem("A distribuição de código " + std::to_string(id) + " não possue itens. Verifique.",
           mtInformation);
  TEdit* foco = Edit_Distribuicao->Visible() ? Edit_Distribuicao : Edit_Cliente;
  if (foco->CanFocus()) foco->SetFocus();
  b_executaClick(this);
  return true;
}

void TF_DistribuicaoZavarudi::AposLinha() {
  Atualiza();
  VerificaItensDistribuicao(static_cast<std::int64_t>(sequencial_distribuicao));
}

void TF_DistribuicaoZavarudi::b_adicionaClick(TObject*) {
  Grava();
  quantidade = 0;
  std::int64_t id = static_cast<std::int64_t>(sequencial_distribuicao);
  AbreItensDistribuicao(id);
  F_DistribuicaoZavarudiDetalhe->NovoRegistro(*Q_ItemDistribuicao);
  Atualiza();
  Edit_Distribuicao->SetText(std::to_string(id));
  AbreItensDistribuicao(id);
  b_desfaz->SetEnabled(!Q_ItemDistribuicao->IsEmpty());
  if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
  VerificaItensDistribuicao(id);
}

void TF_DistribuicaoZavarudi::b_modificaClick(TObject*) {
  if (!Q_ItemDistribuicao->Active() || Q_ItemDistribuicao->IsEmpty()) return;
  data::TBookmark linha = Q_ItemDistribuicao->GetBookmark();
  Grava();
  if (Q_ItemDistribuicao->BookmarkValid(linha)) Q_ItemDistribuicao->GotoBookmark(linha);
  quantidade = Q_ItemDistribuicao->FieldByName("QUANTIDADE")->AsFloat();
  F_DistribuicaoZavarudiDetalhe->AlteraRegistro(*Q_ItemDistribuicao);
  quantidade = 0;
  AposLinha();
}

void TF_DistribuicaoZavarudi::b_excluiClick(TObject*) {
  if (!Q_ItemDistribuicao->Active() || Q_ItemDistribuicao->IsEmpty()) return;
  data::TBookmark linha = Q_ItemDistribuicao->GetBookmark();
  Grava();
  if (Q_ItemDistribuicao->BookmarkValid(linha)) Q_ItemDistribuicao->GotoBookmark(linha);
  F_DistribuicaoZavarudiDetalhe->ExcluiRegistro(*Q_ItemDistribuicao);
  AposLinha();
}

void TF_DistribuicaoZavarudi::b_desfazClick(TObject*) {
  std::int64_t id = NumeroDistribuicao();
  if (id == 0) id = static_cast<std::int64_t>(sequencial_distribuicao);
  if (MessageDlg("Deseja desfazer a Distribuição " + std::to_string(id) + " ?", mtConfirmation,
                 mbYesNo) != mrYes)
    return;
  DesfazDistribuicao(Database1(), id);
  Edit_Distribuicao->SetText("0");
  sequencial_distribuicao = 0;
  b_executaClick(this);
}

void TF_DistribuicaoZavarudi::B_SairClick(TObject* Sender) {
  Atualiza();
  if (!Q_Produto->IsEmpty() &&
      MessageDlg("Não foram distribuídos todos os itens deste Pedido. Deseja sair? ", mtInformation,
                 mbYesNo) != mrYes) {
    if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
    return;
  }
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT COUNT(*) FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI D\n"
      " WHERE D.SEQUENCIAL_PEDIDO = :PEDIDO\n"
      "   AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI_ITEM DI\n"
      "                    WHERE DI.ID_DISTRIBUICAO_ZAVARUDI = D.ID_DISTRIBUICAO_ZAVARUDI)");
  q.ParamByName("PEDIDO")->SetAsInteger(Pedido());
  q.Open();
  if (q.Fields()[0]->AsInteger() > 0) {
    Mensagem("Não é permitido distribuição sem itens. As distribuições sem itens serão excluídas.",
             mtInformation);
    ExcluiDistribuicoesSemItens(Database1(), Pedido());
  }
  TF_Single_Form::B_SairClick(Sender);
}

void TF_DistribuicaoZavarudi::FormClose(TObject*, TCloseAction&) {
  data::TDataSetState estado = Q_Distribuicao->State();
  if (estado == data::dsEdit &&
      Q_Distribuicao->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat() !=
          sequencial_condicao) {
    Grava();
  } else if (estado == data::dsEdit || estado == data::dsInsert) {
    Cancela();
  }
}
