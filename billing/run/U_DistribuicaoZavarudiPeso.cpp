#include "billing/run/U_DistribuicaoZavarudiPeso.h"

#include "billing/run/DistribuicaoZavarudi.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

TF_DistribuicaoZavarudiPeso* F_DistribuicaoZavarudiPeso = nullptr;

namespace {

constexpr const char* kEspecieSemConta =
    "Espécie de Cobrança não configurada no Cadastro de Conta Corrente por Espécie de Cobrança! "
    "Verifique! ";

void Formata(data::TDataSet& ds, const char* campo, const char* formato) {
  if (data::TField* f = ds.FindField(campo)) f->SetDisplayFormat(formato);
}

}  // namespace

TF_DistribuicaoZavarudiPeso::TF_DistribuicaoZavarudiPeso(TComponent* AOwner)
    : TF_DistribuicaoZavarudi(AOwner) {
  SetName("F_DistribuicaoZavarudiPeso");
  exigeQuantidade_ = false;
  Label_Agente->SetVisible(false);
  DBText3->SetVisible(false);
  Panel1->SetHeight(150);

  auto* rotulo = new TLabel(this);
  rotulo->SetParent(Panel1);
  rotulo->SetCaption("Espécie Cobrança");
  rotulo->SetBounds(10, 100, 116, 16);
  Edit_Especie = new TEdit(this);
  Edit_Especie->SetName("Edit_Especie");
  Edit_Especie->SetParent(Panel1);
  Edit_Especie->SetBounds(130, 97, 80, 22);
  Edit_Especie->SetText("0");
  B_especie = new TSpeedButton(this);
  B_especie->SetName("B_especie");
  B_especie->SetParent(Panel1);
  B_especie->SetBounds(214, 96, 24, 24);
  B_especie->SetGlyph(TStockGlyph::Find);
  B_especie->SetHint("Pesquisa (F3)");
  B_especie->SetShowHint(true);
  Label_especie = new TLabel(this);
  Label_especie->SetName("Label_especie");
  Label_especie->SetParent(Panel1);
  Label_especie->SetBounds(244, 100, 300, 16);
  cxRadioGroup1 = new TRadioGroup(this);
  cxRadioGroup1->SetName("cxRadioGroup1");
  cxRadioGroup1->SetParent(Panel1);
  cxRadioGroup1->SetCaption("Distribuição por peso:");
  cxRadioGroup1->SetBounds(590, 62, 260, 84);
  for (const char* item : {"Peso Médio Produto", "Peso Médio Embarcado", "Peso Médio Distribuído"})
    cxRadioGroup1->Items()->Add(item);
  cxRadioGroup1->SetItemIndex(0);
  cxRadioGroup1->SetHint(
      "Peso médio produto = Peso médio no cadastro do produto - Peso médio embarcado = Peso total "
      "do produto / quantidade - Peso Médio Distribuído = Peso que falta distribuir do romaneio / "
      "pela quantidade restante");
  cxRadioGroup1->SetShowHint(true);
  b_executa->SetBounds(470, 96, 108, 26);

  Q_Produto->SetSQLText(SqlProdutosADistribuirPeso());
  Q_Produto->AfterOpen = [this](data::TDataSet& ds) {
    Formata(ds, "QUANTIDADE", "0.##");
    Formata(ds, "VALOR_UNITARIO", "###,##0.00");
    for (const char* c : {"PESO_A_DISTRIBUIR", "PESO_MEDIO_PRODUTO", "PESO_MEDIO_EMBARCADO",
                          "PESO_MEDIO_DISTRIBUIR"})
      Formata(ds, c, ",0.00");
    b_adiciona->SetEnabled(!ds.IsEmpty());
  };
  DBGrid1->ClearColumns();
  DBGrid1->AddColumn("CODIGO_PRODUTO", "Código", 55);
  DBGrid1->AddColumn("DESCRICAO", "Produto", 150);
  DBGrid1->AddColumn("UNID_MEDIDA", "Unidade", 58);
  DBGrid1->AddColumn("QUANTIDADE", "Quantidade", 75);
  DBGrid1->AddColumn("VALOR_UNITARIO", "Vlr Unit", 65);
  DBGrid1->AddColumn("PESO_A_DISTRIBUIR", "Peso a Distribuir", 110);
  // The averages ("Média Peso"): the product's, the loaded and what is left.
  DBGrid1->AddColumn("PESO_MEDIO_PRODUTO", "Média Produto", 95);
  DBGrid1->AddColumn("PESO_MEDIO_EMBARCADO", "Média Embarcado", 115);
  DBGrid1->AddColumn("PESO_MEDIO_DISTRIBUIR", "Média Distribuído", 115);
  DBGrid2->AddColumn("PESO_ZAVARUDI", "Peso", 100);
  Q_ItemDistribuicao->AfterOpen = [](data::TDataSet& ds) {
    Formata(ds, "VALOR_UNITARIO", "###,##0.00");
    Formata(ds, "PESO_ZAVARUDI", "##,##0.000");
  };
  auto depoisDeInserir = Q_ItemDistribuicao->AfterInsert;
  Q_ItemDistribuicao->AfterInsert = [depoisDeInserir](data::TDataSet& ds) {
    depoisDeInserir(ds);
    ds.FieldByName("PESO_ZAVARUDI")->SetAsFloat(0);
  };
  Upd_ItemDistribuicao->InsertSQL().SetText(
      "INSERT INTO ZELTA_VEN.DISTRIBUICAO_ZAVARUDI_ITEM (ID_DISTRIBUICAO_ZAVARUDI_ITEM,\n"
      "       ID_DISTRIBUICAO_ZAVARUDI, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO,\n"
      "       PESO_ZAVARUDI)\n"
      "VALUES (:ID_DISTRIBUICAO_ZAVARUDI_ITEM, :ID_DISTRIBUICAO_ZAVARUDI, :SEQUENCIAL_PRODUTO,\n"
      "        :QUANTIDADE, :VALOR_UNITARIO, :PESO_ZAVARUDI)");
  Upd_ItemDistribuicao->ModifySQL().SetText(
      "UPDATE ZELTA_VEN.DISTRIBUICAO_ZAVARUDI_ITEM SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO,\n"
      "       QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO,\n"
      "       PESO_ZAVARUDI = :PESO_ZAVARUDI\n"
      " WHERE ID_DISTRIBUICAO_ZAVARUDI_ITEM = :OLD_ID_DISTRIBUICAO_ZAVARUDI_ITEM");
  Upd_Distribuicao->InsertSQL().SetText(
      "INSERT INTO ZELTA_VEN.DISTRIBUICAO_ZAVARUDI (ID_DISTRIBUICAO_ZAVARUDI, CODIGO_CLIENTE,\n"
      "       SEQUENCIAL_PEDIDO, SEQUENCIAL_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA)\n"
      "VALUES (:ID_DISTRIBUICAO_ZAVARUDI, :CODIGO_CLIENTE, :SEQUENCIAL_PEDIDO,\n"
      "        :SEQUENCIAL_CONDICAO_PAGAMENTO, :ID_ESPECIE_COBRANCA)");
  Upd_Distribuicao->ModifySQL().SetText(
      "UPDATE ZELTA_VEN.DISTRIBUICAO_ZAVARUDI SET CODIGO_CLIENTE = :CODIGO_CLIENTE,\n"
      "       SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO,\n"
      "       SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO,\n"
      "       ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA\n"
      " WHERE ID_DISTRIBUICAO_ZAVARUDI = :OLD_ID_DISTRIBUICAO_ZAVARUDI");

  Edit_Especie->OnExit = [this](TObject* s) { Edit_EspecieExit(s); };
  Edit_Especie->OnKeyDown = [this](TObject* s, Word& Key, TShiftState) {
    if (Key == VK_F3) B_especie->Click();
    if (Key == VK_RETURN && !Edit_Distribuicao->Visible()) b_adicionaClick(s);
  };
  B_especie->OnClick = [this](TObject* s) { B_especieClick(s); };
  // The key edit does nothing on Enter here; leaving it only enables the undo.
  Edit_Distribuicao->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_distribuicao->Click();
  };
  Edit_Distribuicao->OnExit = [this](TObject*) {
    if (NumeroDistribuicao() != 0) b_desfaz->SetEnabled(true);
  };
}

TF_DistribuicaoZavarudiDetalhe* TF_DistribuicaoZavarudiPeso::CriaDetalhe() {
  return Create<TF_DistribuicaoZavarudiDetalhePeso>(this, this);
}

void TF_DistribuicaoZavarudiPeso::MostraChave(bool mostra) {
  Label_Distribuicao->SetVisible(mostra);
  Edit_Distribuicao->SetVisible(mostra);
  b_distribuicao->SetVisible(mostra);
}

std::int64_t TF_DistribuicaoZavarudiPeso::Especie() const {
  return rtl::StrToIntDef(rtl::Trim(Edit_Especie->Text()), 0);
}

void TF_DistribuicaoZavarudiPeso::FormShow(TObject* Sender) {
  TF_DistribuicaoZavarudi::FormShow(Sender);
  Label_especie->SetCaption("");
  MostraChave(false);
}

double TF_DistribuicaoZavarudiPeso::PesoMedio(const std::string& codigoProduto) {
  static constexpr const char* kMedias[] = {"PESO_MEDIO_PRODUTO", "PESO_MEDIO_EMBARCADO",
                                            "PESO_MEDIO_DISTRIBUIR"};
  int item = cxRadioGroup1->ItemIndex() < 0 ? 0 : cxRadioGroup1->ItemIndex();
  // The product's own row, not whichever row the list happens to be on.
  if (!Q_Produto->Active() || !Q_Produto->Locate("CODIGO_PRODUTO", rtl::Variant(codigoProduto)))
    return 0;
  return Q_Produto->FieldByName(kMedias[item])->AsFloat();
}

void TF_DistribuicaoZavarudiPeso::Edit_ClienteExit(TObject*) {
  Edit_Distribuicao->SetText("0");
  std::int64_t codigo = Cliente();
  if (codigo < 0) return;
  std::int64_t clientePedido =
      Q_Pedido->IsEmpty() ? 0 : Q_Pedido->FieldByName("CODIGO_CLIENTE")->AsInteger();
  std::optional<std::int64_t> achado = ClienteDoAgente(Database1(), codigo, 0, clientePedido);
  if (!achado) {
    ShowMessage("Cliente bloqueado!");
    if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
    return;
  }
  if (*achado <= 0) {
    ShowMessage("Cliente inexistente!");
    return;
  }
  data::TQuery q(&Database1());
  q.SetSQLText("SELECT RAZAO_SOCIAL FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO");
  q.ParamByName("CODIGO")->SetAsInteger(codigo);
  q.Open();
  Label_Cliente->SetCaption(q.IsEmpty() ? "" : q.Fields()[0]->AsString());
  Atualiza();
  q.SetSQLText(
      "SELECT D.ID_DISTRIBUICAO_ZAVARUDI, CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO\n"
      "  FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI D\n"
      "  LEFT JOIN ZELTA_VEN.CONDICAO_PAGAMENTO CP\n"
      "         ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = D.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
      " WHERE D.SEQUENCIAL_PEDIDO = :PEDIDO AND D.CODIGO_CLIENTE = :CODIGO\n"
      " ORDER BY D.ID_DISTRIBUICAO_ZAVARUDI");
  q.ParamByName("PEDIDO")->SetAsInteger(Pedido());
  q.ParamByName("CODIGO")->SetAsInteger(codigo);
  q.Open();
  if (!q.IsEmpty()) {
    if (!q.FieldByName("CODIGO_CONDICAO_PAGAMENTO")->IsNull()) {
      Edit_Condicao->SetText(q.FieldByName("CODIGO_CONDICAO_PAGAMENTO")->AsString());
      Label_Condicao->SetCaption(q.FieldByName("DESCRICAO")->AsString());
    }
    Edit_Distribuicao->SetText(q.FieldByName("ID_DISTRIBUICAO_ZAVARUDI")->AsString());
    MostraChave(true);
    b_desfaz->SetEnabled(true);
  } else {
    AbreDistribuicao(0, codigo, Pedido());
    AbreItensDistribuicao(0);
    Label_Condicao->SetCaption("");
    MostraChave(false);
  }
  b_executaClick(this);
}

void TF_DistribuicaoZavarudiPeso::Edit_CondicaoExit(TObject*) {
  // An open select reports no affected rows, so the check runs for every typed code.
  std::string codigo = rtl::Trim(Edit_Condicao->Text());
  if (codigo.empty() || codigo == "0") return;
  sequencial_condicao = static_cast<double>(CondicaoPorCodigo(Database1(), codigo).value_or(0));
  std::int64_t cliente = rtl::StrToIntDef(rtl::Trim(Edit_Cliente->Text()), 0);
  if (auto descricao = CondicaoPermitida(Database1(), cliente, codigo))
    Label_Condicao->SetCaption(*descricao);
  else
    ShowMessage("Condição de Pagamento inexistente ou não permitida para este cliente ! ");
}

void TF_DistribuicaoZavarudiPeso::b_executaClick(TObject* Sender) {
  if (rtl::StrToIntDef(rtl::Trim(Edit_Cliente->Text()), 0) <= 0) {
    ShowMessage("Informe um Cliente !");
    if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
    return;
  }
  TF_DistribuicaoZavarudi::b_executaClick(Sender);
}

void TF_DistribuicaoZavarudiPeso::Edit_EspecieExit(TObject*) {
  std::int64_t especie = Especie();
  if (especie == 0) return;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT DESCRICAO FROM ZELTA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :ESPECIE");
  q.ParamByName("ESPECIE")->SetAsInteger(especie);
  q.Open();
  Label_especie->SetCaption(q.IsEmpty() ? "" : q.Fields()[0]->AsString());
}

void TF_DistribuicaoZavarudiPeso::B_especieClick(TObject*) {
  auto* p = Create<TF_PesquisaGlobal2>(this);
  rtl::Variant v = p->Open(
      "SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\"\n"
      "  FROM ZELTA_FIN.ESPECIE_COBRANCA ORDER BY DESCRICAO",
      1, 2, 1, pgWordSearch);
  p->Free();
  if (v.IsNull()) return;
  Edit_Especie->SetText(v.AsString());
  Edit_EspecieExit(Edit_Especie);
}

void TF_DistribuicaoZavarudiPeso::Grava() {
  if (SemCliente()) rtl::Abort();
  std::int64_t cliente = Cliente();
  // A key the window already holds (also the one "&Adiciona" just created) is continued.
  std::int64_t id = NumeroDistribuicao();
  if (id != 0) AbreDistribuicao(id, cliente, Pedido());
  if (id != 0 && !Q_Distribuicao->IsEmpty()) {
    Q_Distribuicao->Edit();
  } else {
    Q_Distribuicao->Insert();
    Q_Distribuicao->FieldByName("ID_DISTRIBUICAO_ZAVARUDI")
        ->SetAsInteger(ProximoSequencial("ZELTA_VEN.SQ_DISTRIBUICAO_ZAVARUDI"));
    Q_Distribuicao->FieldByName("SEQUENCIAL_PEDIDO")->SetAsInteger(Pedido());
  }
  sequencial_distribuicao = static_cast<double>(PreencheDistribuicao());
  std::int64_t especie = Especie();
  if (especie != 0) {
    Q_Distribuicao->FieldByName("ID_ESPECIE_COBRANCA")->SetAsInteger(especie);
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT E.TIPO, (SELECT COUNT(*) FROM ZELTA_FIN.CONTA_CORRENTE_ESPECIE C\n"
        "                 WHERE C.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA) CONTAS\n"
        "  FROM ZELTA_FIN.ESPECIE_COBRANCA E WHERE E.ID_ESPECIE_COBRANCA = :ESPECIE");
    q.ParamByName("ESPECIE")->SetAsInteger(especie);
    q.Open();
    if (!q.IsEmpty() && q.FieldByName("TIPO")->AsString() == "CO" &&
        q.FieldByName("CONTAS")->AsInteger() == 0) {
      Cancela();
      ShowMessage(kEspecieSemConta);
      if (Edit_Especie->CanFocus()) Edit_Especie->SetFocus();
      rtl::Abort();
    }
  }
  SalvaDistribuicao(cliente);
}

// ---- line dialog

TF_DistribuicaoZavarudiDetalhePeso::TF_DistribuicaoZavarudiDetalhePeso(
    TComponent* AOwner, TF_DistribuicaoZavarudiPeso* janela)
    : TF_DistribuicaoZavarudiDetalhe(AOwner, janela), peso_(janela) {
  SetName("F_DistribuicaoZavarudiDetalhePeso");
  SetClientHeight(200);  // one more field than the quantity dialog
  kits_ = false;
  DBEdit3->SetReadOnly(false);
  auto* rotulo = new TLabel(this);
  rotulo->SetParent(this);
  rotulo->SetCaption("Peso");
  rotulo->SetBounds(12, 156, 60, 16);
  DBEdit4 = new TDBEdit(this);
  DBEdit4->SetName("DBEdit4");
  DBEdit4->SetParent(this);
  DBEdit4->SetBounds(110, 153, 90, 22);
  DBEdit4->SetDataSource(janela->DS_ItemDistribuicao);
  DBEdit4->SetDataField("PESO_ZAVARUDI");
}

void TF_DistribuicaoZavarudiDetalhePeso::FormShow(TObject* Sender) {
  FirstTabField = janela_->quantidade != 0 ? static_cast<TWinControl*>(DBEdit2) : DBEdit1;
  TF_DetailGrid2::FormShow(Sender);
  disponivel_.reset();
  if (janela_->quantidade > 0)
    disponivel_ = DisponivelProduto(Database1(), janela_->Pedido(), CodigoLinha(), false);
}

void TF_DistribuicaoZavarudiDetalhePeso::DBEdit1Exit(TObject*) {
  data::TDataSet& linha = *janela_->Q_ItemDistribuicao;
  std::string codigo = CodigoLinha();
  if (codigo.empty()) {
    if (linha.State() != data::dsBrowse) linha.Cancel();
    SetModalResult(mrCancel);
    return;
  }
  disponivel_ = DisponivelProduto(Database1(), janela_->Pedido(), codigo, false);
  if (!disponivel_) {
    MessageDlg("Este produto não consta na lista de produtos ou já foi distribuído ! ", mtWarning,
               {mbOK});
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    return;
  }
  if (disponivel_->Quantidade > 0) {
    linha.FieldByName("DESCRICAO")->SetAsString(disponivel_->Descricao);
    linha.FieldByName("SEQUENCIAL_PRODUTO")->SetAsInteger(disponivel_->SequencialProduto);
  }
  data::TField* preco = linha.FieldByName("VALOR_UNITARIO");
  if (preco->IsNull() || preco->AsFloat() == 0)
    if (auto p = PrecoProdutoPedido(Database1(), janela_->Pedido(), codigo, false, true))
      preco->SetAsFloat(*p);
}

void TF_DistribuicaoZavarudiDetalhePeso::DBEdit2Exit(TObject*) {
  data::TDataSet& linha = *janela_->Q_ItemDistribuicao;
  data::TField* q = linha.FieldByName("QUANTIDADE");
  if (disponivel_) {
    double permitida = disponivel_->Quantidade + janela_->quantidade;
    if (!q->IsNull() && q->AsFloat() > permitida) {
      ShowMessage("Quantidade Informada maior que disponível ! Qtde a ser inserida: " +
                  rtl::FloatToStr(permitida));
      q->SetAsFloat(permitida);
    }
  }
  // The first line of a product keeps the weight typed; later ones follow the chosen average.
  std::string codigo = CodigoLinha();
  data::TQuery valida(&Database1());
  valida.SetSQLText(
      "SELECT NVL(SUM(DI.PESO_ZAVARUDI), 0) PESO_DISTRIBUIDO\n"
      "  FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI_ITEM DI\n"
      "  JOIN ZELTA_VEN.DISTRIBUICAO_ZAVARUDI D\n"
      "    ON D.ID_DISTRIBUICAO_ZAVARUDI = DI.ID_DISTRIBUICAO_ZAVARUDI\n"
      "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = DI.SEQUENCIAL_PRODUTO\n"
      " WHERE D.SEQUENCIAL_PEDIDO = :PEDIDO AND PR.CODIGO_PRODUTO = :CODIGO");
  valida.ParamByName("PEDIDO")->SetAsInteger(janela_->Pedido());
  valida.ParamByName("CODIGO")->SetAsString(codigo);
  valida.Open();
  if (valida.IsEmpty() || valida.Fields()[0]->AsFloat() <= 0) return;
  double quantidade = q->IsNull() ? 0 : q->AsFloat();
  if (peso_->cxRadioGroup1->ItemIndex() == 2 && quantidade < 1) quantidade = 1;
  linha.FieldByName("PESO_ZAVARUDI")->SetAsFloat(quantidade * peso_->PesoMedio(codigo));
}
