#include "freight/U_GerarFrete.h"

#include <string>

#include "frame/routines/Consulta.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "frame/routines/U_ZELTA.h"
#include "freight/FretesCTRC.h"
#include "freight/U_Fretes_CTRC.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

TF_GerarFrete* F_GerarFrete = nullptr;

namespace {

std::string Texto(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}
double Numero(const rtl::Variant& v) {
  return v.IsNull() ? 0 : v.AsFloat();
}

// The orders of key 0 of the load, each order's freight value counted once (its largest) and
// its gross weight from its batches, or from its items when it has none.
constexpr const char* kSqlFretePedidoAutomatico =
    "SELECT X.*, COUNT(*) OVER () QUANTIDADE_PEDIDO,\n"
    "       SUM(X.PESO_BRUTO) OVER () PESO_BRUTO_TOTAL,\n"
    "       SUM(X.VALOR_FRETE) OVER () VALOR_FRETE_TOTAL\n"
    "  FROM (SELECT R.SEQUENCIAL_TRANSPORTADORA, P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO,\n"
    "               C.RAZAO_SOCIAL, C.CIDADE, C.UF, MAX(NVL(P.VALOR_FRETE, 0)) VALOR_FRETE,\n"
    "               NVL(SUM(G.PESO), 0) PESO_BRUTO\n"
    "          FROM ZELTA_VEN.PEDIDO P\n"
    "          JOIN ZELTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
    "          JOIN ZELTA.CLAUSULA_IN K ON K.CHAVE = 0 AND K.NUMERO = P.SEQUENCIAL_PEDIDO\n"
    "          LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    "          LEFT JOIN (\n"
    "            SELECT I.SEQUENCIAL_PEDIDO, IPL.PESO +\n"
    "                   CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 0\n"
    "                        WHEN NVL(LE.TARA_TOTAL, 0) <> 0 THEN LE.TARA_TOTAL\n"
    "                        ELSE NVL(PR.EMBALAGEM_INDIVIDUAL, 0) * NVL(PR.QUANTIDADE_EMBALAGEM, 0)\n"
    "                             + NVL(E.PESO, 0) + NVL(PR.TARA_PRODUCAO, 0) END PESO\n"
    "              FROM ZELTA_VEN.ITEM_PEDIDO I\n"
    "              JOIN ZELTA_VEN.ITEM_PEDIDO_LOTE IPL\n"
    "                ON IPL.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
    "              JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "              LEFT JOIN ZELTA_VEN.EMBALAGEM E ON E.ID_EMBALAGEM = PR.ID_EMBALAGEM\n"
    "              LEFT JOIN ZELTA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE = IPL.ID_LOTE\n"
    "            UNION ALL\n"
    "            SELECT I.SEQUENCIAL_PEDIDO, NVL(I.QUANTIDADE_PESO, 0) +\n"
    "                   CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 0\n"
    "                        ELSE (NVL(PR.EMBALAGEM_INDIVIDUAL, 0) * NVL(PR.QUANTIDADE_EMBALAGEM, 0)\n"
    "                              + NVL(E.PESO, 0) + NVL(PR.TARA_PRODUCAO, 0))\n"
    "                             * NVL(I.QUANTIDADE_FATURAR, 0) END\n"
    "              FROM ZELTA_VEN.ITEM_PEDIDO I\n"
    "              JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "              LEFT JOIN ZELTA_VEN.EMBALAGEM E ON E.ID_EMBALAGEM = PR.ID_EMBALAGEM\n"
    "             WHERE NOT EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L\n"
    "                                WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)\n"
    "          ) G ON G.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "         WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "         GROUP BY R.SEQUENCIAL_TRANSPORTADORA, P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO,\n"
    "                  C.RAZAO_SOCIAL, C.CIDADE, C.UF) X";

}  // namespace

TF_GerarFrete::TF_GerarFrete(TComponent* AOwner, TCargaFrete carga)
    : TF_Single_Form(AOwner), Carga(std::move(carga)) {
  F_GerarFrete = this;
  SetName("F_GerarFrete");
  SetCaption("Gerar Frete");
  SetPosition(poScreenCenter);
  SetClientWidth(560);
  SetClientHeight(536);
  auto consulta = [this](const char* nome, const char* sql) {
    auto* q = Own<data::TQuery>(this, nome, "TQuery", &Database1());
    q->SetSQLText(sql);
    return q;
  };
  Q_Parametros = consulta("Q_Parametros",
                          "SELECT NVL(CALCULA_FRETE_AUTOMATICO, 0) CALCULA_FRETE_AUTOMATICO"
                          "  FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_Peso = consulta("Q_Peso",
                    "SELECT SUM(I.PESO) PESO_NOTA, SUM(I.QUANTIDADE) QTDE_ITENS"
                    "  FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I"
                    "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"
                    " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"
                    "   AND N.SITUACAO NOT IN ('C', 'R')");
  Q_FretePedidoAutomatico = consulta("Q_FretePedidoAutomatico", kSqlFretePedidoAutomatico);
  Q_Transportadora = consulta("Q_Transportadora",
                              "SELECT RAZAO_SOCIAL, NVL(ACEITA_OBS_SUBCONTRATO, 0)"
                              " ACEITA_OBS_SUBCONTRATO FROM ZELTA_VEN.TRANSPORTADORA"
                              " WHERE SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA");
  Q_Observacao = consulta("Q_Observacao",
                          "SELECT MARCA_VEICULO, PLACA_VEICULO, UF_PLACA FROM ZELTA_VEN.ROMANEIO"
                          " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
  Q_Observacao_CTRC = consulta("Q_Observacao_CTRC",
                               "SELECT OBSERVACAO_CTRC FROM ZELTA_VEN.PARAMETROS"
                               " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");

  auto grupo = [this](const char* nome, const char* titulo, int y, int h) {
    auto* g = new TGroupBox(this);
    g->SetName(nome);
    g->SetParent(this);
    g->SetCaption(titulo);
    g->SetBounds(8, y, 544, h);
    return g;
  };
  auto numero = [this](TWinControl* pai, const char* nome, const char* titulo, int x, int y,
                       int w, int decimais) {
    controles::Rotulo(this, pai, titulo, x, y, w + 40);
    TNumEdit* e = controles::Numero(this, pai, nome, x, y + 16, w, decimais > 0);
    e->SetDecimals(static_cast<std::uint8_t>(decimais));
    return e;
  };
  GroupBox1 = grupo("GroupBox1", "Remetente", 40, 70);
  NumEdit1 = numero(GroupBox1, "NumEdit1", "Entidade", 8, 14, 80, 0);
  NumEdit1->OnExit = [this](TObject* s) { NumEdit1Exit(s); };
  b_Entidade_Remetente = controles::Pesquisa(this, GroupBox1, "b_Entidade_Remetente", 92, 30);
  b_Entidade_Remetente->OnClick = [this](TObject*) {
    const rtl::Variant v = PesquisaGlobal2(
        this,
        kSqlPesquisaEntidades,
        1, 2, 3);
    if (v.IsNull()) return;
    NumEdit1->SetValue(Numero(v));
    NumEdit1Exit(NumEdit1);
  };
  Label1 = controles::Rotulo(this, GroupBox1, "Label1", "", 124, 34, 330);
  Label11 = controles::Rotulo(this, GroupBox1, "Label11", "", 460, 34, 40);

  GroupBox3 = grupo("GroupBox3", "Composição do Frete", 114, 216);
  AdrockRadioGroup1 = new TRadioGroup(this);
  AdrockRadioGroup1->SetName("AdrockRadioGroup1");
  AdrockRadioGroup1->SetParent(GroupBox3);
  AdrockRadioGroup1->SetBounds(8, 16, 200, 40);
  AdrockRadioGroup1->SetColumns(2);
  AdrockRadioGroup1->Items()->Add("Pago");
  AdrockRadioGroup1->Items()->Add("A Pagar");
  AdrockRadioGroup1->ItemsChanged();
  AdrockRadioGroup1->SetItemIndex(0);
  NumEdit2 = numero(GroupBox3, "NumEdit2", "Preço Frete", 8, 60, 80, 0);
  NumEdit2->OnExit = [this](TObject* s) { NumEdit2Exit(s); };
  B_Cidade_Destino = controles::Pesquisa(this, GroupBox3, "B_Cidade_Destino", 92, 76);
  B_Cidade_Destino->OnClick = [this](TObject*) {
    // The company's code is a number read from the list's row.
    const rtl::Variant v = PesquisaGlobal2(
        this,
        SqlPesquisaPrecoFrete(Carga.codigo_empresa),
        1, 2, 3);
    if (v.IsNull()) return;
    NumEdit2->SetValue(Numero(v));
    NumEdit2Exit(NumEdit2);
  };
  Label2 = controles::Rotulo(this, GroupBox3, "Label2", "", 124, 80, 250);
  Label9 = controles::Rotulo(this, GroupBox3, "Label9", "", 380, 80, 100);
  NumEdit6 = numero(GroupBox3, "NumEdit6", "Valor / Tonelada", 8, 104, 100, 2);
  NumEdit3 = numero(GroupBox3, "NumEdit3", "Natureza Carga", 120, 104, 80, 0);
  NumEdit3->OnExit = [this](TObject* s) { NumEdit3Exit(s); };
  B_NaturezaCarga = controles::Pesquisa(this, GroupBox3, "B_NaturezaCarga", 204, 120);
  Label3 = controles::Rotulo(this, GroupBox3, "Label3", "", 236, 124, 240);
  NumEdit4 = numero(GroupBox3, "NumEdit4", "Peso Notas", 8, 144, 100, 3);
  NumEdit4->SetReadOnly(true);
  NumEdit7 = numero(GroupBox3, "NumEdit7", "Qtde Itens", 120, 144, 100, 3);
  NumEdit7->SetReadOnly(true);
  NumEdit5 = numero(GroupBox3, "NumEdit5", "Considerar Peso", 232, 144, 100, 3);
  controles::Rotulo(this, GroupBox3, "Transportadora", 8, 189, 100);
  Edit1 = controles::Campo(this, GroupBox3, "Edit1", 110, 186, 70);
  Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
  b_transportadora = controles::Pesquisa(this, GroupBox3, "b_transportadora", 184, 186);
  b_transportadora->OnClick = [this](TObject*) {
    const rtl::Variant v = PesquisaGlobal2(
        this,
        "SELECT RAZAO_SOCIAL \"Razão Social\", SEQUENCIAL_TRANSPORTADORA \"Código\"\n"
        "  FROM ZELTA_VEN.TRANSPORTADORA WHERE ACEITA_OBS_SUBCONTRATO = 1 ORDER BY 1",
        2, 2, 3);
    if (v.IsNull()) return;
    Edit1->SetText(Texto(v));
    Edit1Exit(Edit1);
  };
  Label16 = controles::Rotulo(this, GroupBox3, "Label16", "", 216, 190, 300);

  GroupBox4 = grupo("GroupBox4", "Composição do Frete", 114, 120);
  cxRadioGroup1 = new TRadioGroup(this);
  cxRadioGroup1->SetName("cxRadioGroup1");
  cxRadioGroup1->SetParent(GroupBox4);
  cxRadioGroup1->SetCaption("Tipo Frete");
  cxRadioGroup1->SetBounds(8, 16, 300, 52);
  cxRadioGroup1->SetColumns(3);
  for (const char* t : {"Carne", "Farinha", "Sebo"}) cxRadioGroup1->Items()->Add(t);
  cxRadioGroup1->ItemsChanged();
  cxRadioGroup1->SetItemIndex(0);
  NumEdit9 = numero(GroupBox4, "NumEdit9", "Natureza Carga", 8, 70, 80, 0);
  NumEdit9->OnExit = [this](TObject* s) { NumEdit9Exit(s); };
  SpeedButton4 = controles::Pesquisa(this, GroupBox4, "SpeedButton4", 92, 86);
  Label22 = controles::Rotulo(this, GroupBox4, "Label22", "", 124, 90, 300);
  for (auto [botao, campo] : {std::pair{B_NaturezaCarga, NumEdit3}, {SpeedButton4, NumEdit9}}) {
    TNumEdit* e = campo;
    botao->OnClick = [this, e](TObject*) {
      const rtl::Variant v = PesquisaGlobal2(this,
                                      kSqlPesquisaNaturezaCarga,
                                      1, 2, 3);
      if (v.IsNull()) return;
      e->SetValue(Numero(v));
      if (e == NumEdit3)
        NumEdit3Exit(e);
      else
        NumEdit9Exit(e);
    };
  }

  GroupBox5 = grupo("GroupBox5", "Observações", 334, 80);
  Memo1 = new TMemo(this);
  Memo1->SetName("Memo1");
  Memo1->SetParent(GroupBox5);
  Memo1->SetBounds(8, 18, 490, 54);
  Memo1->SetMaxLength(200);
  TFont fixa = Memo1->Font();
  fixa.Name = "Courier New";
  Memo1->SetFont(fixa);
  Memo1->OnKeyDown = [this](TObject* s, Word& Key, TShiftState) {
    if (Key == VK_F8) B_InsereObservacaoClick(s);
  };
  B_InsereObservacao = controles::Pesquisa(this, GroupBox5, "B_InsereObservacao", 506, 18);
  B_InsereObservacao->SetHint("Insere Observação Padrão (F8)");
  B_InsereObservacao->OnClick = [this](TObject* s) { B_InsereObservacaoClick(s); };
  SpeedButton2 = controles::Pesquisa(this, GroupBox5, "SpeedButton2", 506, 48);
  SpeedButton2->SetHint("Insere Observação de Transporte");
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };

  SpeedButton1 = NovoBotaoFerramenta(this, ToolBar1, "SpeedButton1", "Gerar Frete", "Gerar Frete");
  SpeedButton1->SetLeft(B_Sair->Left());
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
}

TF_GerarFrete::~TF_GerarFrete() {
  if (F_GerarFrete == this) F_GerarFrete = nullptr;
}

double TF_GerarFrete::Truncar(double Valor, int Decimal) {
  return ::Truncar(Valor, Decimal);
}

void TF_GerarFrete::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA")->SetValue(Carga.codigo_empresa);
  Q_Parametros->Open();
  cxRadioGroup1->SetItemIndex(0);
  automatico_ = !Q_Parametros->IsEmpty() &&
                Numero(Q_Parametros->FieldByName("CALCULA_FRETE_AUTOMATICO")->Value()) != 0;
  auto peso = [this](const TNotaFrete& n, const char* coluna) {
    Q_Peso->Close();
    Q_Peso->ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(n.sequencial_nota_saida);
    Q_Peso->Open();
    return Q_Peso->IsEmpty() ? 0.0 : Numero(Q_Peso->FieldByName(coluna)->Value());
  };
  double pesoNotas = 0, itens = 0;
  if (automatico_) {
    LimpaClausulaIn(0);
    for (const TNotaFrete& n : Carga.notas) {
      itens += peso(n, "QTDE_ITENS");
      InsereClausulaIn(0, n.sequencial_pedido);
    }
    NumEdit7->SetValue(itens);
    Q_FretePedidoAutomatico->Close();
    Q_FretePedidoAutomatico->ParamByName("SEQUENCIAL_ROMANEIO")->SetValue(Carga.sequencial_romaneio);
    Q_FretePedidoAutomatico->Open();
    if (!Q_FretePedidoAutomatico->IsEmpty()) {
      const double bruto = Numero(Q_FretePedidoAutomatico->FieldByName("PESO_BRUTO_TOTAL")->Value());
      NumEdit4->SetValue(bruto);
      NumEdit5->SetValue(bruto);
      NumEdit6->SetValue(Numero(Q_FretePedidoAutomatico->FieldByName("VALOR_FRETE_TOTAL")->Value()));
      Edit1->SetText(Texto(Q_FretePedidoAutomatico->FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value()));
      Edit1Exit(Edit1);
    }
    GroupBox3->SetVisible(false);
    GroupBox4->SetVisible(true);
    SetClientHeight(536 - GroupBox3->Height());
    GroupBox5->SetTop(GroupBox4->Top() + GroupBox4->Height() + 4);
  } else {
    for (const TNotaFrete& n : Carga.notas) {
      pesoNotas += peso(n, "PESO_NOTA");
      itens += peso(n, "QTDE_ITENS");
    }
    NumEdit4->SetValue(pesoNotas);
    NumEdit5->SetValue(pesoNotas);
    NumEdit7->SetValue(itens);
    GroupBox3->SetVisible(true);
    GroupBox4->SetVisible(false);
    SetClientHeight(536 - GroupBox4->Height());
    GroupBox5->SetTop(GroupBox3->Top() + GroupBox3->Height() + 4);
  }
  AdrockRadioGroup1->SetItemIndex(Carga.frete == "E" ? 0 : 1);
  const rtl::Variant propria = ValorConsulta(
      "SELECT MIN(EN.ID_ENTIDADE) FROM ZELTA_VEN.ENTIDADE EN"
      "  JOIN ZELTA_FIS.EMPRESA E ON E.CNPJ = EN.CPF_CNPJ WHERE E.CODIGO_EMPRESA = :E",
      {{"E", Carga.codigo_empresa}});
  if (!propria.IsNull()) {
    NumEdit1->SetValue(Numero(propria));
    NumEdit1Exit(NumEdit1);
    NumEdit1->SetEnabled(false);
    NumEdit1->SetColor(clMenu);
    b_Entidade_Remetente->SetEnabled(false);
  }
}

void TF_GerarFrete::NumEdit1Exit(TObject*) {
  const double id = static_cast<double>(NumEdit1->Value());
  if (id == 0) {
    Label1->SetCaption("");
    Label11->SetCaption("");
    return;
  }
  Label1->SetCaption(Texto(BuscaValor("ZELTA_VEN.ENTIDADE", "NOME", "ID_ENTIDADE", rtl::Variant(id))));
  Label11->SetCaption(Texto(ValorConsulta(
      "SELECT MIN(CI.UF) FROM ZELTA_FIN.CLIENTE C"
      "  JOIN ZELTA_FIN.CEP CE ON CE.CEP = C.CEP"
      "  JOIN ZELTA_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE"
      " WHERE C.ID_ENTIDADE = :ID",
      {{"ID", rtl::Variant(id)}})));
}

void TF_GerarFrete::NumEdit2Exit(TObject*) {
  const double preco = static_cast<double>(NumEdit2->Value());
  if (preco == 0) {
    Label2->SetCaption("");
    Label9->SetCaption("");
    NumEdit6->SetValue(0);
    return;
  }
  auto q = std::make_unique<data::TQuery>(&Database1());
  q->SetSQLText(
      "SELECT COMPLEMENTO_CIDADE, DECODE(TIPO_FRETE, 1, 'CARNE', 2, 'FARINHA', 3, 'SEBO') TIPO,"
      " VALOR_FRETE FROM ZELTA_PEC.PRECO_FRETE WHERE ID_PRECO_FRETE = :P AND CODIGO_EMPRESA = :E");
  q->ParamByName("P")->SetValue(rtl::Variant(preco));
  q->ParamByName("E")->SetValue(Carga.codigo_empresa);
  q->Open();
  if (q->IsEmpty() || Texto(q->FieldByName("COMPLEMENTO_CIDADE")->Value()).empty()) {
    MessageDlg("Código preço frete inválido!", mtError, {mbOK});
    SetActiveControl(NumEdit2);
    rtl::Abort();
  }
  Label2->SetCaption(Texto(q->FieldByName("COMPLEMENTO_CIDADE")->Value()));
  Label9->SetCaption(Texto(q->FieldByName("TIPO")->Value()));
  NumEdit6->SetValue(Numero(q->FieldByName("VALOR_FRETE")->Value()));
}

void TF_GerarFrete::NumEdit3Exit(TObject*) {
  const double n = static_cast<double>(NumEdit3->Value());
  Label3->SetCaption(n == 0 ? "" : Texto(BuscaValor("ZELTA_PEC.NATUREZA_CARGA", "DESCRICAO",
                                                    "ID_NATUREZA_CARGA", rtl::Variant(n))));
}

void TF_GerarFrete::NumEdit9Exit(TObject*) {
  const double n = static_cast<double>(NumEdit9->Value());
  Label22->SetCaption(n == 0 ? "" : Texto(BuscaValor("ZELTA_PEC.NATUREZA_CARGA", "DESCRICAO",
                                                     "ID_NATUREZA_CARGA", rtl::Variant(n))));
}

namespace {

// The carrier typed as a whole number naming a carrier; null otherwise.
rtl::Variant Transportadora(const std::string& texto) {
  const std::string t = rtl::Trim(texto);
  if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos || t.size() > 9)
    return rtl::Variant();
  return rtl::Variant(static_cast<long long>(std::stoll(t)));
}

}  // namespace

void TF_GerarFrete::Edit1Exit(TObject*) {
  const std::string t = rtl::Trim(Edit1->Text());
  if (t.empty() || t == "0") {
    Label16->SetCaption("");
    return;
  }
  Q_Transportadora->Close();
  Q_Transportadora->ParamByName("SEQUENCIAL_TRANSPORTADORA")->SetValue(Transportadora(t));
  Q_Transportadora->Open();
  Label16->SetCaption(Q_Transportadora->IsEmpty()
                          ? ""
                          : Texto(Q_Transportadora->FieldByName("RAZAO_SOCIAL")->Value()));
}

void TF_GerarFrete::B_InsereObservacaoClick(TObject*) {
  Q_Observacao_CTRC->Close();
  Q_Observacao_CTRC->ParamByName("CODIGO_EMPRESA")->SetValue(Carga.codigo_empresa);
  Q_Observacao_CTRC->Open();
  const std::string obs =
      Q_Observacao_CTRC->IsEmpty() ? "" : Texto(Q_Observacao_CTRC->FieldByName("OBSERVACAO_CTRC")->Value());
  if (obs.empty()) {
    MessageDlg("Observação não cadastrada", mtError, {mbOK});
    return;
  }
  Memo1->SetText(obs);
}

void TF_GerarFrete::SpeedButton2Click(TObject*) {
  const std::string t = rtl::Trim(Edit1->Text());
  if (t.empty() || t == "0") {
    MessageDlg("Informe a Transportadora!", mtWarning, {mbOK});
    SetActiveControl(Edit1);
    return;
  }
  Q_Transportadora->Close();
  Q_Transportadora->ParamByName("SEQUENCIAL_TRANSPORTADORA")->SetValue(Transportadora(t));
  Q_Transportadora->Open();
  if (Q_Transportadora->IsEmpty() ||
      Numero(Q_Transportadora->FieldByName("ACEITA_OBS_SUBCONTRATO")->Value()) == 0) {
    MessageDlg("Observação não permitida para esta Transportadora! ", mtInformation, {mbOK});
    SetActiveControl(Edit1);
    return;
  }
  Q_Observacao->Close();
  Q_Observacao->ParamByName("SEQUENCIAL_ROMANEIO")->SetValue(Carga.sequencial_romaneio);
  Q_Observacao->Open();
  auto v = [this](const char* c) {
    return Q_Observacao->IsEmpty() ? std::string() : Texto(Q_Observacao->FieldByName(c)->Value());
  };
  Memo1->SetText(Memo1->Text() + "TRANSPORTE SUBCONTRATADO COM " + Label16->Caption() +
                 ", PROPRIETARIA DO VEICULO MARCA " + v("MARCA_VEICULO") + ", PLACA " +
                 v("PLACA_VEICULO") + ", UF " + v("UF_PLACA"));
}

void TF_GerarFrete::SpeedButton1Click(TObject*) {
  // The carrier is checked before anything is written, the key list included.
  const rtl::Variant transportadora = Transportadora(Edit1->Text());
  if (transportadora.IsNull() ||
      ValorConsulta("SELECT SEQUENCIAL_TRANSPORTADORA FROM ZELTA_VEN.TRANSPORTADORA"
                    " WHERE SEQUENCIAL_TRANSPORTADORA = :T",
                    {{"T", transportadora}})
          .IsNull()) {
    MessageDlg("Informe o código de uma transportadora cadastrada!", mtWarning, {mbOK});
    SetActiveControl(Edit1);
    return;
  }
  LimpaClausulaIn(1);
  for (const TNotaFrete& n : Carga.notas) InsereClausulaIn(1, n.sequencial_nota_saida);
  auto f = [](double v) { return rtl::Variant(v); };
  ExecutaComando(
      "BEGIN ZELTA_PEC.pkg_frete_ctrc.gerar_frete(:sequencial_romaneio, :id_entidade_remetente,"
      " :id_preco_frete, :id_natureza_carga, :quem_paga, :observacao, :sequencial_transportadora,"
      " :considerar_peso, :valor_frete, :peso_nota, :tipo_frete); COMMIT; END;",
      {{"sequencial_romaneio", f(Numero(Carga.sequencial_romaneio))},
       {"id_entidade_remetente", f(static_cast<double>(NumEdit1->Value()))},
       {"id_preco_frete", f(automatico_ ? 0.0 : static_cast<double>(NumEdit2->Value()))},
       {"id_natureza_carga",
        f(static_cast<double>(automatico_ ? NumEdit9->Value() : NumEdit3->Value()))},
       {"quem_paga", f(AdrockRadioGroup1->ItemIndex())},
       {"observacao", rtl::Variant(Memo1->Text())},
       {"sequencial_transportadora", f(Numero(transportadora))},
       {"considerar_peso", f(static_cast<double>(NumEdit5->Value()))},
       {"valor_frete", f(static_cast<double>(NumEdit6->Value()))},
       {"peso_nota", f(static_cast<double>(NumEdit4->Value()))},
       {"tipo_frete", f(cxRadioGroup1->ItemIndex() + 1)}});
  auto* lista = Create<TF_Fretes_CTRC_Lista>(Application);
  struct Libera {
    TF_Fretes_CTRC_Lista* l;
    ~Libera() { l->Free(); }
  } libera{lista};
  lista->ShowModal();
  Close();
}
