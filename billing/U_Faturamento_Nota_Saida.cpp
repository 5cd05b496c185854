#include "billing/U_Faturamento_Nota_Saida.h"

#include "billing/NotaFaturada.h"
#include "frame/DataModuleLibrary.h"
#include "frame/U_ZELTA.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

TF_Faturamento_Nota_Saida::TF_Faturamento_Nota_Saida(TComponent* AOwner, data::TQuery& nota)
    : TF_DetailGrid2(AOwner) {
  SetName("F_Faturamento_Nota_Saida");
  SetCaption("Detalhes Nota Fiscal");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(560);
  SetClientHeight(470);
  DS_Nota = Own<data::TDataSource>(this, "DS_Nota", "TDataSource");
  DS_Nota->SetDataSet(&nota);
  struct Campo {
    TDBEdit** edit;
    const char* nome;
    const char* campo;
    const char* rotulo;
    int x, y, largura;
  };
  const Campo campos[] = {
      {&E_Pedido, "E_Pedido", "NUMERO_PEDIDO", "Pedido", 12, 58, 100},
      {&E_Nota, "E_Nota", "NOTA_SAIDA", "Nota Fiscal", 124, 58, 100},
      {&E_Serie, "E_Serie", "SERIE", "Série", 236, 58, 50},
      {&E_Especie, "E_Especie", "ESPECIE", "Espécie", 298, 58, 50},
      {&E_Cliente, "E_Cliente", "CODIGO_CLIENTE", "Cliente", 360, 58, 100},
      {&E_Emissao, "E_Emissao", "DATA_EMISSAO", "Emissão", 12, 110, 100},
      {&E_Saida, "E_Saida", "DATA_SAIDA", "Saída", 124, 110, 100},
      {&E_TotalProdutos, "E_TotalProdutos", "TOTAL_PRODUTOS", "Total Produtos", 236, 110, 112},
      {&E_ValorTotal, "E_ValorTotal", "VALOR_TOTAL", "Valor Total", 360, 110, 112},
      {&E_Volumes, "E_Volumes", "QUANTIDADE_VOLUMES", "Volumes", 12, 162, 100},
      {&E_EspecieVolumes, "E_EspecieVolumes", "ESPECIE_VOLUMES", "Espécie Volumes", 124, 162, 162},
      {&E_PesoLiquido, "E_PesoLiquido", "PESO_LIQUIDO", "Peso Líquido", 298, 162, 100},
      {&E_PesoBruto, "E_PesoBruto", "PESO_BRUTO", "Peso Bruto", 410, 162, 100},
      {&E_Frete, "E_Frete", "FRETE", "Valor Frete", 12, 214, 100},
      {&E_Observacoes, "E_Observacoes", "OBSERVACOES_CORPO", "Observações", 124, 214, 418},
  };
  int ordem = 0;
  for (const Campo& c : campos) {
    auto* l = new TLabel(this);
    l->SetName(std::string("L") + c.nome);
    l->SetParent(this);
    l->SetCaption(c.rotulo);
    l->SetBounds(c.x, c.y - 17, c.largura + 20, 16);
    auto* e = new TDBEdit(this);
    e->SetName(c.nome);
    e->SetParent(this);
    e->SetBounds(c.x, c.y, c.largura, 22);
    e->SetDataSource(DS_Nota);
    e->SetDataField(c.campo);
    e->SetTabOrder(ordem++);
    *c.edit = e;
  }
  E_Cliente->OnExit = [this](TObject* s) { DBEdit5Exit(s); };
  E_Pedido->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
  E_Frete->OnExit = [this](TObject*) { Atualiza_Totais(); };

  GroupBox_Titulos = new TGroupBox(this);
  GroupBox_Titulos->SetName("GroupBox_Titulos");
  GroupBox_Titulos->SetParent(this);
  GroupBox_Titulos->SetCaption("Tít&ulos");
  GroupBox_Titulos->SetBounds(12, 246, 536, 214);
  auto rotulo = [this](const char* nome, const std::string& texto, int x, int y, int largura) {
    auto* l = new TLabel(this);
    l->SetName(nome);
    l->SetParent(GroupBox_Titulos);
    l->SetCaption(texto);
    l->SetBounds(x, y, largura, 16);
    return l;
  };
  auto edit = [this](const char* nome, int x, int y) {
    auto* e = new TEdit(this);
    e->SetName(nome);
    e->SetParent(GroupBox_Titulos);
    e->SetBounds(x, y, 70, 22);
    return e;
  };
  Label_Especie = rotulo("Label_Especie", "Espécie Cobrança", 10, 22, 130);
  Edit1 = edit("Edit1", 140, 19);
  Label24 = rotulo("Label24", "", 216, 22, 160);
  Label_Agente = rotulo("Label_Agente", "Agente Venda", 10, 50, 130);
  Edit2 = edit("Edit2", 140, 47);
  Label25 = rotulo("Label25", "", 216, 50, 160);
  Label_Condicao = rotulo("Label_Condicao", "Condição Pagamento", 10, 78, 130);
  Edit3 = edit("Edit3", 140, 75);
  Edit3->SetText("0");
  Label27 = rotulo("Label27", "", 216, 78, 160);
  auto botao = [this](const char* nome, const char* legenda, int y, const char* dica) {
    auto* b = new TSpeedButton(this);
    b->SetName(nome);
    b->SetParent(GroupBox_Titulos);
    b->SetCaption(legenda);
    b->SetBounds(384, y, 142, 24);
    if (*dica) {
      b->SetHint(dica);
      b->SetShowHint(true);
    }
    return b;
  };
  b_GerarTitulo = botao("b_GerarTitulo", "G&erar Títulos ", 18, "");
  b_adicionartitulo = botao("b_adicionartitulo", "Adiciona&r Títulos", 46,
                            "O cadastro de títulos a receber ainda não está disponível");
  b_modificartitulo = botao("b_modificartitulo", "&Modificar Títu&los", 74,
                            "O cadastro de títulos a receber ainda não está disponível");
  b_adicionartitulo->SetEnabled(false);
  b_modificartitulo->SetEnabled(false);
  b_GerarTitulo->OnClick = [this](TObject* s) { b_GerarTituloClick(s); };
  Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
  Edit2->OnExit = [this](TObject* s) { Edit2Exit(s); };
  Edit3->OnExit = [this](TObject* s) { Edit3Exit(s); };
  Q_Titulos = Own<data::TQuery>(this, "Q_Titulos", "TQuery", &Database1());
  Q_Titulos->SetSQLText(
      "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO,\n"
      "       T.VALOR, T.ID_ESPECIE_COBRANCA, T.CODIGO_REPRESENTANTE,\n"
      "       E.DESCRICAO DESCRICAO_ESPECIE_COBRANCA, R.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE\n"
      "  FROM ZELTA_FIN.TITULO_RECEBER T\n"
      "  JOIN ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"
      "    ON RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
      "  LEFT JOIN ZELTA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
      "  LEFT JOIN ZELTA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE\n"
      " WHERE (RT.SEQUENCIAL_NOTA_SAIDA = :NOTA OR RT.SEQUENCIAL_NOTA_SAIDA IS NULL)\n"
      "   AND NVL(RT.SEQUENCIAL_PEDIDO, 0) = NVL(:PEDIDO, 0)\n"
      " ORDER BY T.NUMERO_TITULO");
  Q_Titulos->ParamByName("NOTA")->SetDataType(data::ftFloat);
  Q_Titulos->ParamByName("PEDIDO")->SetDataType(data::ftFloat);
  Q_Titulos->AfterOpen = [this](data::TDataSet& d) { Q_TitulosAfterOpen(d); };
  DS_Titulos = Own<data::TDataSource>(this, "DS_Titulos", "TDataSource");
  DS_Titulos->SetDataSet(Q_Titulos);
  DBGrid_Titulos = new TDBGrid(this);
  DBGrid_Titulos->SetName("DBGrid_Titulos");
  DBGrid_Titulos->SetParent(GroupBox_Titulos);
  DBGrid_Titulos->SetBounds(10, 106, 516, 98);
  DBGrid_Titulos->SetReadOnly(true);
  DBGrid_Titulos->SetDataSource(DS_Titulos);
  DBGrid_Titulos->AddColumn("DATA_EMISSAO", "Data Emissão", 96);
  DBGrid_Titulos->AddColumn("DATA_VENCIMENTO", "Vencimento", 96);
  DBGrid_Titulos->AddColumn("NUMERO_TITULO", "Número Título", 150);
  DBGrid_Titulos->AddColumn("VALOR", "Valor", 100);

  // A new invoice's number is typed; an existing one's stays (the write-back never changes it).
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
}

void TF_Faturamento_Nota_Saida::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  FirstTabField = E_Pedido;
}

namespace {

std::string TextoDe(const rtl::Variant& v) { return v.IsNull() ? std::string() : v.AsString(); }

// The first column of a one-row look-up, null when there is none.
rtl::Variant Busca(const std::string& sql, const rtl::Variant& valor) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  q.ParamByName("VALOR")->SetValue(valor);
  q.Open();
  return q.IsEmpty() ? rtl::Variant() : q.Fields()[0]->Value();
}

std::int64_t Inteiro(const std::string& texto) {
  try {
    return texto.empty() ? 0 : std::stoll(texto);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

void TF_Faturamento_Nota_Saida::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  data::TDataSet& nota = *DS_Nota->DataSet();
  rtl::Variant condicao = nota.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value();
  Label27->SetCaption("");
  Edit3->SetText("0");
  if (!condicao.IsNull() && condicao.AsFloat() != 0) {
    Edit3->SetText(TextoDe(Busca("SELECT CODIGO_CONDICAO_PAGAMENTO FROM ZELTA_VEN.CONDICAO_PAGAMENTO"
                                 " WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :VALOR",
                                 condicao)));
    Edit3Exit(Edit3);
  }
  Q_Titulos->Close();
  Q_Titulos->ParamByName("NOTA")->SetValue(nota.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  Q_Titulos->ParamByName("PEDIDO")->SetValue(nota.FieldByName("SEQUENCIAL_PEDIDO")->Value());
  Q_Titulos->Open();
}

void TF_Faturamento_Nota_Saida::Q_TitulosAfterOpen(data::TDataSet& d) {
  const bool tem = !d.IsEmpty();
  d.FieldByName("VALOR")->SetDisplayFormat(",0.00");
  if (tem) {
    Edit1->SetText(TextoDe(d.FieldByName("ID_ESPECIE_COBRANCA")->Value()));
    Edit2->SetText(TextoDe(d.FieldByName("CODIGO_REPRESENTANTE")->Value()));
    Label24->SetCaption(TextoDe(d.FieldByName("DESCRICAO_ESPECIE_COBRANCA")->Value()));
    Label25->SetCaption(TextoDe(d.FieldByName("RAZAO_SOCIAL_REPRESENTANTE")->Value()));
  }
  // An invoice with titles gets no second set.
  for (TControl* c : {static_cast<TControl*>(b_GerarTitulo), static_cast<TControl*>(Edit1),
                      static_cast<TControl*>(Edit2), static_cast<TControl*>(Edit3)})
    c->SetEnabled(!tem);
}

void TF_Faturamento_Nota_Saida::Edit1Exit(TObject*) {
  if (std::int64_t e = Inteiro(Edit1->Text()))
    Label24->SetCaption(TextoDe(Busca(
        "SELECT DESCRICAO FROM ZELTA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :VALOR",
        rtl::Variant(e))));
}

void TF_Faturamento_Nota_Saida::Edit2Exit(TObject*) {
  if (std::int64_t a = Inteiro(Edit2->Text()))
    Label25->SetCaption(TextoDe(Busca(
        "SELECT RAZAO_SOCIAL FROM ZELTA_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :VALOR",
        rtl::Variant(a))));
}

void TF_Faturamento_Nota_Saida::Edit3Exit(TObject*) {
  if (Edit3->Text() != "0")
    Label27->SetCaption(TextoDe(Busca("SELECT DESCRICAO FROM ZELTA_VEN.CONDICAO_PAGAMENTO"
                                      " WHERE CODIGO_CONDICAO_PAGAMENTO = :VALOR",
                                      rtl::Variant(Edit3->Text()))));
}

void TF_Faturamento_Nota_Saida::b_GerarTituloClick(TObject*) {
  auto recusa = [](TEdit* campo, const char* texto) {
    MessageDlg(texto, mtWarning, {mbOK});
    if (campo->CanFocus()) campo->SetFocus();
  };
  const std::int64_t agente = Inteiro(Edit2->Text());
  const std::int64_t especie = Inteiro(Edit1->Text());
  if (agente == 0) return recusa(Edit2, "Agente de Vendas deve ser informado!");
  if (especie == 0) return recusa(Edit1, "Espécie de cobrança deve ser informada!");
  if (Edit3->Text() == "0" || Edit3->Text().empty())
    return recusa(Edit3, "Condição de Pagamento deve ser informada!");
  rtl::Variant condicao = Busca(
      "SELECT SEQUENCIAL_CONDICAO_PAGAMENTO FROM ZELTA_VEN.CONDICAO_PAGAMENTO"
      " WHERE CODIGO_CONDICAO_PAGAMENTO = :VALOR",
      rtl::Variant(Edit3->Text()));
  if (condicao.IsNull()) return recusa(Edit3, "Condição de Pagamento não cadastrada!");
  data::TDatabase& db = Database1();
  // Inside an open transaction (the billing run's) the titles wait for its commit.
  const bool propria = !db.InTransaction();
  if (propria) db.StartTransaction();
  try {
    data::TQuery q(&db);
    q.SetSQLText(
        "Begin ZELTA_VEN.PKG_NOTA_SAIDA.GERA_TITULO(:sequencial_nota_saida,:agente,:especie,"
        ":condicao); End;");
    q.ParamByName("sequencial_nota_saida")
        ->SetValue(DS_Nota->DataSet()->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    q.ParamByName("agente")->SetValue(rtl::Variant(agente));
    q.ParamByName("especie")->SetValue(rtl::Variant(especie));
    q.ParamByName("condicao")->SetValue(condicao);
    q.ExecSQL();
    if (propria) db.Commit();
  } catch (...) {
    if (db.InTransaction()) db.Rollback();
    throw;
  }
  Q_Titulos->Close();
  Q_Titulos->Open();
}

void TF_Faturamento_Nota_Saida::Atualiza_Totais() {
  data::TDataSet& nota = *DS_Nota->DataSet();
  const rtl::Variant empresa = nota.FieldByName("CODIGO_EMPRESA")->Value();
  const std::string ramo = empresa.IsNull() ? "" : RamoAtividadeEmpresa(empresa.AsInteger());
  const rtl::Variant frete = nota.FieldByName("FRETE")->Value();
  TTotaisNota t = TotaisNotaSaida(Database1(), nota.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value(),
                                  frete.IsNull() ? 0.0 : frete.AsFloat(), ramo,
                                  TextoDe(LeConfiguracao("calculo_faturamento")));
  if (nota.State() != data::dsEdit && nota.State() != data::dsInsert) nota.Edit();
  nota.FieldByName("VALOR_TOTAL")->SetAsFloat(t.total_nota);
  nota.FieldByName("TOTAL_PRODUTOS")->SetAsFloat(t.total_produtos);
  nota.FieldByName("QUANTIDADE_VOLUMES")->SetAsFloat(t.quantidade);
}

void TF_Faturamento_Nota_Saida::DBEdit4Exit(TObject*) {
  data::TDataSet& nota = *DS_Nota->DataSet();
  if (nota.State() != data::dsEdit && nota.State() != data::dsInsert) return;
  const rtl::Variant numero = nota.FieldByName("NUMERO_PEDIDO")->Value();
  if (numero.IsNull()) {
    nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(0);
    return;
  }
  const rtl::Variant empresa = nota.FieldByName("CODIGO_EMPRESA")->Value();
  const std::string ramo = empresa.IsNull() ? "" : RamoAtividadeEmpresa(empresa.AsInteger());
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT SEQUENCIAL_PEDIDO, SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_ROMANEIO"
      "  FROM ZELTA_VEN.PEDIDO WHERE NUMERO_PEDIDO = :NUMERO AND CODIGO_EMPRESA = :EMPRESA");
  q.ParamByName("NUMERO")->SetValue(numero);
  q.ParamByName("EMPRESA")->SetValue(empresa);
  q.Open();
  const rtl::Variant romaneio = nota.FieldByName("SEQUENCIAL_ROMANEIO")->Value();
  if ((ramo == "FRIG" || ramo == "SOAP") &&
      (q.IsEmpty() || TextoDe(q.FieldByName("SEQUENCIAL_ROMANEIO")->Value()) != TextoDe(romaneio))) {
    ShowMessage("O Pedido digitado não consta no Romaneio a ser Faturado !!!");
    if (E_Pedido->CanFocus()) E_Pedido->SetFocus();
    return;
  }
  nota.FieldByName("SEQUENCIAL_PEDIDO")->SetValue(q.IsEmpty() ? rtl::Variant(0) : q.Fields()[0]->Value());
  nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")
      ->SetValue(q.IsEmpty() ? rtl::Variant(0) : q.Fields()[1]->Value());
}

bool TF_Faturamento_Nota_Saida::ClienteBloqueado() {
  // Among the rows of the latest date, the highest key decides.
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT TIPO FROM ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H\n"
      " WHERE H.CODIGO_CLIENTE = :CLIENTE\n"
      " ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC");
  q.ParamByName("CLIENTE")->SetValue(DS_Nota->DataSet()->FieldByName("CODIGO_CLIENTE")->Value());
  q.Open();
  return !q.IsEmpty() && TextoDe(q.Fields()[0]->Value()) == "B";
}

void TF_Faturamento_Nota_Saida::DBEdit5Exit(TObject*) {
  data::TDataSet& nota = *DS_Nota->DataSet();
  if (nota.FieldByName("CODIGO_CLIENTE")->IsNull()) return;
  if (ClienteBloqueado()) {
    MessageDlg("Não é possível realizar esta operação com um cliente bloqueado !", mtError, {mbOK});
    if (E_Cliente->CanFocus()) E_Cliente->SetFocus();
    return;
  }
  rtl::Variant nome = Busca("SELECT RAZAO_SOCIAL FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :VALOR",
                            nota.FieldByName("CODIGO_CLIENTE")->Value());
  if (nota.State() == data::dsEdit || nota.State() == data::dsInsert)
    nota.FieldByName("RAZAO_SOCIAL")->SetValue(nome);
}

void TF_Faturamento_Nota_Saida::DesabilitaAlteracoes(bool frigOuSoap) {
  for (TDBEdit* e : {E_Nota, E_Emissao, E_Saida, E_Pedido, E_Cliente, E_Frete}) e->SetEnabled(false);
  if (frigOuSoap)
    for (TDBEdit* e : {E_Serie, E_Especie}) e->SetEnabled(false);
  FirstTabField = E_Volumes;
}

void TF_Faturamento_Nota_Saida::EditaNota(TComponent* owner, data::TQuery& nota, bool novo,
                                          bool alteravel) {
  auto* janela = Create<TF_Faturamento_Nota_Saida>(owner, nota);
  struct Libera {
    TForm* f;
    ~Libera() { f->Free(); }
  } libera{janela};
  if (!alteravel) {
    const rtl::Variant empresa = nota.FieldByName("CODIGO_EMPRESA")->Value();
    const std::string ramo = empresa.IsNull() ? "" : RamoAtividadeEmpresa(empresa.AsInteger());
    janela->DesabilitaAlteracoes(ramo == "FRIG" || ramo == "SOAP");
  }
  if (novo)
    janela->NovoRegistro(nota);
  else
    janela->AlteraRegistro(nota);
}
