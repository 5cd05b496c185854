#include "manifests/assembly/U_Romaneio_Detalhe_Transbordo.h"

#include <functional>

#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "manifests/ControlesJanela.h"
#include "manifests/detail/RomaneioDetalhe.h"
#include "manifests/assembly/Transbordo.h"
#include "manifests/assembly/U_Romaneio_Detalhe_Pedido_Transbordo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using controles::Ligado;
using controles::Lido;
using controles::Pesquisa;
using controles::Rotulo;

namespace {

std::string SemTracos(std::string placa) {
  for (char& c : placa)
    if (c == '-') c = ' ';
  return placa;
}

}  // namespace

TF_Romaneio_Detalhe_Transbordo::TF_Romaneio_Detalhe_Transbordo(TComponent* AOwner)
    : TF_DetailGrid2(AOwner) {
  SetName("F_Romaneio_Detalhe_Transbordo");
  SetCaption("Detalhes Romaneio Transbordo");
  SetClientWidth(820);
  SetClientHeight(520);
  DS_Transbordo = Own<data::TDataSource>(this, "DS_Transbordo", "TDataSource");

  Panel1 = new TPanel(this);
  Panel1->SetParent(this);
  Panel1->SetCaption("");
  Panel1->SetBounds(0, 40, 820, 36);
  Rotulo(this, Panel1, "Número", 10, 10, 60);
  DBT_Numero = Ligado<TDBText>(this, Panel1, "DBT_Numero", DS_Transbordo, "SEQUENCIAL_ROMANEIO",
                               80, 10, 120, 16);

  PageControl1 = new TPageControl(this);
  PageControl1->SetParent(this);
  PageControl1->SetBounds(0, 78, 820, 442);
  tsGeral = new TTabSheet(this);
  tsGeral->SetPageControl(PageControl1);
  tsGeral->SetCaption("G&eral");
  tsCarga = new TTabSheet(this);
  tsCarga->SetPageControl(PageControl1);
  tsCarga->SetCaption("&Carga");

  TWinControl* p = tsGeral;
  int y = 12;
  auto codigo = [&](const char* titulo, TDBEdit*& edit, const char* nome, const char* campo,
                    TSpeedButton*& botao, const char* nomeBotao, const char* campoNome) {
    Rotulo(this, p, titulo, 10, y + 3, 120);
    edit = Ligado<TDBEdit>(this, p, nome, DS_Transbordo, campo, 140, y, 80);
    botao = Pesquisa(this, p, nomeBotao, 222, y);
    Ligado<TDBText>(this, p, std::string("DBT_") + campoNome, DS_Transbordo, campoNome, 252,
                    y + 3, 400, 16);
    y += 30;
  };
  codigo("Transportadora", DBE_Transportadora, "DBE_Transportadora", "SEQUENCIAL_TRANSPORTADORA",
         B_Transportadora, "B_Transportadora", "RAZAO_SOCIAL_TRANSPORTADORA");
  codigo("Veículo", DBE_Veiculo, "DBE_Veiculo", "CODIGO_VEICULO", B_Veiculo, "B_Veiculo",
         "VEICULO_DESCRICAO");
  Rotulo(this, p, "Placa Veículo / UF", 10, y + 3, 120);
  DBE_Placa = Ligado<TDBEdit>(this, p, "DBE_Placa", DS_Transbordo, "PLACA_VEICULO", 140, y, 90);
  DBE_UF = Ligado<TDBEdit>(this, p, "DBE_UF", DS_Transbordo, "UF_PLACA", 234, y, 40);
  for (TDBEdit* e : {DBE_Placa, DBE_UF}) e->SetCharCase(ecUpperCase);
  y += 30;
  codigo("Motorista", DBE_Motorista, "DBE_Motorista", "CODIGO_MOTORISTA", B_Motorista,
         "B_Motorista", "MOTORISTA_NOME");
  codigo("Entregador 1", DBE_Entregador, "DBE_Entregador", "CODIGO_ENTREGADOR", B_Entregador,
         "B_Entregador", "ENTREGADOR_NOME");
  codigo("Entregador 2", DBE_Entregador2, "DBE_Entregador2", "CODIGO_ENTREGADOR2", B_Entregador2,
         "B_Entregador2", "ENTREGADOR_NOME2");
  Rotulo(this, p, "Observações", 10, y + 3, 120);
  DBM_Observacoes =
      Ligado<TDBMemo>(this, p, "DBM_Observacoes", DS_Transbordo, "OBSERVACOES", 140, y, 640, 70);
  y += 78;
  Rotulo(this, p, "Observações Nota", 10, y + 3, 120);
  DBM_ObservacaoNota = Ligado<TDBMemo>(this, p, "DBM_ObservacaoNota", DS_Transbordo,
                                       "OBSERVACAO_NOTA_GERAL", 140, y, 640, 70);
  DBM_ObservacaoNota->SetHint(
      "A mensagem contida neste campo será impressa em todas \r\nas notas fiscais do romaneio.");
  DBM_ObservacaoNota->SetShowHint(true);
  FirstTabField = DBE_Transportadora;

  DBE_Transportadora->OnExit = [this](TObject* s) { DBE_TransportadoraExit(s); };
  DBE_Veiculo->OnExit = [this](TObject* s) { DBE_VeiculoExit(s); };
  DBE_Motorista->OnExit = [this](TObject* s) { DBE_MotoristaExit(s); };
  DBE_Entregador->OnExit = [this](TObject* s) { DBE_EntregadorExit(s); };
  DBE_Entregador2->OnExit = [this](TObject* s) { DBE_Entregador2Exit(s); };
  auto pesquisa = [](TSpeedButton* botao, TDBEdit* edit, std::function<void()> acao) {
    botao->OnClick = [edit, acao](TObject*) {
      if (edit->CanFocus()) edit->SetFocus();
      acao();
    };
    edit->OnKeyDown = [botao](TObject*, Word& Key, TShiftState) {
      if (Key == VK_F3 && botao->Enabled()) {
        Key = 0;
        botao->Click();
      }
    };
  };
  pesquisa(B_Transportadora, DBE_Transportadora, [this] {
    Escolhe("SEQUENCIAL_TRANSPORTADORA",
            controles::PesquisaPorPalavra("SELECT T.RAZAO_SOCIAL \"Razão Social\", T.SEQUENCIAL_TRANSPORTADORA"
                            " \"Código\" FROM ZELTA_VEN.TRANSPORTADORA T, ZELTA_VEN.V_ENTIDADE E"
                            " WHERE E.ID_ENTIDADE = T.ID_ENTIDADE"
                            " AND UPPER(T.RAZAO_SOCIAL) LIKE :WordSearch ORDER BY 1",
                            2),
            &TF_Romaneio_Detalhe_Transbordo::DBE_TransportadoraExit);
  });
  pesquisa(B_Veiculo, DBE_Veiculo, [this] {
    if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
    Escolhe("CODIGO_VEICULO",
            F_PesquisaGlobal5->Open(
                "SELECT DISTINCT SUBSTR(ZELTA_FRO.DESCRICAO_EQUIPAMENTO(E.CODIGO_EQUIPAMENTO), 1,"
                " 30) \"Descrição\", E.CODIGO_EQUIPAMENTO \"Código\","
                " REPLACE(E.NUMERO_PLACA, '-', ' ') \"Placa\", F.NOME \"Motorista\","
                " DECODE(E.CONDICAO_EQUIPAMENTO, 'P', 'Próprio', 'Terceiro') \"Transporte\""
                " FROM ZELTA_FRO.EQUIPAMENTO E"
                " LEFT JOIN ZELTA_VEN.PARAMETRO_EQUIPAMENTO P"
                " ON P.CODIGO_EQUIPAMENTO = E.CODIGO_EQUIPAMENTO"
                " LEFT JOIN ZELTA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = P.CODIGO_MOTORISTA",
                2, 1, 1, pgWordSearch, ""),
            &TF_Romaneio_Detalhe_Transbordo::DBE_VeiculoExit);
  });
  const std::string comEntidade =
      "SELECT F.NOME \"Nome\", F.CODIGO_FUNCIONARIO \"Código\""
      " FROM ZELTA_RH.FUNCIONARIO F, ZELTA_VEN.V_ENTIDADE E WHERE E.ID_ENTIDADE = F.ID_ENTIDADE"
      " AND UPPER(F.NOME) LIKE :WordSearch ORDER BY 1";
  pesquisa(B_Motorista, DBE_Motorista, [this, comEntidade] {
    Escolhe("CODIGO_MOTORISTA", controles::PesquisaPorPalavra(comEntidade, 2),
            &TF_Romaneio_Detalhe_Transbordo::DBE_MotoristaExit);
  });
  pesquisa(B_Entregador, DBE_Entregador, [this, comEntidade] {
    Escolhe("CODIGO_ENTREGADOR", controles::PesquisaPorPalavra(comEntidade, 2),
            &TF_Romaneio_Detalhe_Transbordo::DBE_EntregadorExit);
  });
  pesquisa(B_Entregador2, DBE_Entregador2, [this] {
    Escolhe("CODIGO_ENTREGADOR2",
            controles::PesquisaPorPalavra("SELECT F.NOME \"Nome\", F.CODIGO_FUNCIONARIO \"Código\""
                            " FROM ZELTA_RH.FUNCIONARIO F WHERE UPPER(F.NOME) LIKE :WordSearch"
                            " ORDER BY 1",
                            2),
            &TF_Romaneio_Detalhe_Transbordo::DBE_Entregador2Exit);
  });

  // "&Carga"
  Q_Pedido = Own<data::TQuery>(this, "Q_Pedido", "TQuery", &Database1());
  Q_Pedido->SetSQLText(kSqlPedidosTransbordo);
  DS_Pedido = Own<data::TDataSource>(this, "DS_Pedido", "TDataSource");
  DS_Pedido->SetDataSet(Q_Pedido);
  tvPedido = new TcxGridDBTableView(this);
  tvPedido->SetName("tvPedido");
  tvPedido->SetDataSource(DS_Pedido);
  tvPedido->Editing = false;
  for (auto [campo, titulo, largura] :
       {std::tuple{"NUMERO_PEDIDO", "Pedido", 80}, std::tuple{"CGC", "CNPJ", 130},
        std::tuple{"NOME_FANTAZIA", "Fantasia", 160}, std::tuple{"RAZAO_SOCIAL", "Cliente", 220},
        std::tuple{"VALOR_PEDIDO", "Valor Total", 100},
        std::tuple{"CODIGO_REPRESENTANTE", "Agente", 70}}) {
    TcxGridDBColumn* c = tvPedido->CreateColumn();
    c->FieldName = campo;
    c->Caption = titulo;
    c->Width = largura;
    c->Editing = false;
  }
  grdPedido = new TcxGrid(this);
  grdPedido->SetName("grdPedido");
  grdPedido->SetParent(tsCarga);
  grdPedido->SetBounds(8, 8, 800, 300);
  grdPedido->SetActiveView(tvPedido);
  B_Montagem = new TButton(this);
  B_Montagem->SetName("B_Montagem");
  B_Montagem->SetParent(tsCarga);
  B_Montagem->SetCaption("&Montagem");
  B_Montagem->SetBounds(8, 316, 110, 26);
  B_Montagem->OnClick = [this](TObject* s) { B_MontagemClick(s); };
  PopupPedido = new TPopupMenu(this);
  PopupPedido->SetName("PopupPedido");
  Detalhes1 = NewItem(this, PopupPedido->Items(), "Detalhes1", "&Detalhes", ShortCut(VK_RETURN, 0),
                      [this](TObject* s) {
                        if (B_Montagem->Enabled()) B_MontagemClick(s);
                      });
  NewItem(this, PopupPedido->Items(), "Modifica2", "Modifica")->SetEnabled(false);
  NewItem(this, PopupPedido->Items(), "Exclui2", "Exclui")->SetVisible(false);
  grdPedido->SetPopupMenu(PopupPedido);
  tvPedido->OnCellDblClick = [this](TcxGridDBTableView*, TcxGridDBColumn*) {
    if (B_Montagem->Enabled()) B_MontagemClick(nullptr);
  };
  Label_Bruto = Rotulo(this, tsCarga, "", 140, 320, 200);
  Label_Capacidade = Rotulo(this, tsCarga, "", 360, 320, 200);
  Label_Disponivel = Rotulo(this, tsCarga, "", 580, 320, 220);
  Label_Volume = Rotulo(this, tsCarga, "", 140, 344, 200);
  Label_CapacidadeM3 = Rotulo(this, tsCarga, "", 360, 344, 200);
  Label_DisponivelM3 = Rotulo(this, tsCarga, "", 580, 344, 220);

  F_Pedido_Transbordo = vcl::Create<TF_Romaneio_Detalhe_Pedido_Transbordo>(this);
}

rtl::Variant TF_Romaneio_Detalhe_Transbordo::Campo(const char* campo) const {
  data::TField* f = MainTable ? MainTable->FindField(campo) : nullptr;
  return f ? f->Value() : rtl::Variant();
}

std::string TF_Romaneio_Detalhe_Transbordo::CampoTexto(const char* campo) const {
  rtl::Variant v = Campo(campo);
  return v.IsNull() ? std::string() : v.AsString();
}

void TF_Romaneio_Detalhe_Transbordo::Estado(const char* campo, const rtl::Variant& valor) {
  MainTable->FieldByName(campo)->SetValue(valor);
}

void TF_Romaneio_Detalhe_Transbordo::Escolhe(
    const char* campo, const rtl::Variant& valor,
    void (TF_Romaneio_Detalhe_Transbordo::*saida)(TObject*)) {
  if (valor.IsNull()) return;
  if (MainTable->State() != data::dsEdit && MainTable->State() != data::dsInsert)
    MainTable->Edit();
  Estado(campo, valor);
  (this->*saida)(nullptr);
}

void TF_Romaneio_Detalhe_Transbordo::FormShow(TObject* Sender) {
  DS_Transbordo->SetDataSet(MainTable);
  PageControl1->SetActivePage(tsGeral);
  TF_DetailGrid2::FormShow(Sender);
  rtl::Variant t = Campo("SEQUENCIAL_TRANSPORTADORA");
  old_transportadora = t.IsNull() ? 0 : t.AsFloat();
  AbrePedidos();
  AbrePeso();
}

void TF_Romaneio_Detalhe_Transbordo::AbrePedidos() {
  Q_Pedido->Close();
  Q_Pedido->ParamByName("SEQUENCIAL_ROMANEIO")->SetDataType(data::ftInteger);
  Q_Pedido->ParamByName("SEQUENCIAL_ROMANEIO")->SetValue(Campo("SEQUENCIAL_ROMANEIO"));
  Q_Pedido->Open();
  if (data::TField* f = Q_Pedido->FindField("VALOR_PEDIDO")) f->SetDisplayFormat("#,###,###,##0.00");
}

void TF_Romaneio_Detalhe_Transbordo::AbrePeso() {
  if (!MainTable) return;
  // The weight of this manifest alone; the detail puts its own keys back afterwards.
  LimpaClausulaIn(1);
  rtl::Variant numero = Campo("SEQUENCIAL_ROMANEIO");
  if (!numero.IsNull()) InsereClausulaIn(1, numero);
  Peso = ResumoPeso(Campo("CODIGO_VEICULO"), CampoTexto("TIPO_TRANSPORTE"),
                    Campo("SEQUENCIAL_TRANSPORTADORA"));
  const TResumoPeso& r = Peso;
  auto kg = [](double v) { return rtl::FormatFloat("###,##0.00", v); };
  auto m3 = [](double v) { return rtl::FormatFloat(",0.00", v); };
  Label_Bruto->SetCaption("Bruto: " + kg(r.PesoBruto) + " kg");
  Label_Capacidade->SetCaption("Capacidade: " + kg(r.Capacidade) + " kg");
  Label_Disponivel->SetCaption("Disponível: " + kg(r.CapacidadeDisponivel) + " kg");
  Label_Volume->SetCaption("Volume: " + m3(r.Volume) + " m³");
  Label_CapacidadeM3->SetCaption("Capacidade: " + m3(r.CapacidadeM3) + " m³");
  Label_DisponivelM3->SetCaption("Disponível: " + m3(r.CapacidadeDisponivelM3) + " m³");
}

void TF_Romaneio_Detalhe_Transbordo::B_MontagemClick(TObject*) {
  if (MainTable->State() == data::dsEdit || MainTable->State() == data::dsInsert) Grava();
  MainTable->Edit();
  TF_Romaneio_Detalhe_Pedido_Transbordo& f = *F_Pedido_Transbordo;
  f.RomaneioMestre = RomaneioMestre;
  f.RomaneioTransbordo = Campo("SEQUENCIAL_ROMANEIO").AsInteger();
  f.CodigoEmpresa = EmpresaMestre;
  f.DataSaida = DataSaidaMestre;
  f.DataRomaneio = DataMestre;
  f.AlteraTransbordo = AlteraTransbordo;
  f.v_ordem_carregamento_romaneio = v_ordem_carregamento_romaneio;
  f.v_obriga_inf_horario_recebimento = v_obriga_inf_horario_recebimento;
  f.RecarregaPeso = [this] {
    AbrePeso();
    return Peso;
  };
  f.ShowModal();
  AbrePedidos();
  AbrePeso();
}

void TF_Romaneio_Detalhe_Transbordo::DBE_TransportadoraExit(TObject*) {
  rtl::Variant t = Campo("SEQUENCIAL_TRANSPORTADORA");
  if (t.IsNull()) {
    Estado("RAZAO_SOCIAL_TRANSPORTADORA", rtl::Variant());
    return;
  }
  auto c = BuscaValores("ZELTA_VEN.TRANSPORTADORA", "RAZAO_SOCIAL, ID_ENTIDADE, PLACA_VEICULO, UF_PLACA",
                        "SEQUENCIAL_TRANSPORTADORA", t);
  Estado("RAZAO_SOCIAL_TRANSPORTADORA", c ? Lido(c.get(), "RAZAO_SOCIAL") : rtl::Variant());
  if (c) {
    rtl::Variant entidade = Lido(c.get(), "ID_ENTIDADE");
    if (EntidadeAtiva(entidade.IsNull() ? 0 : entidade.AsInteger()) == 0) {
      MessageDlg(
          "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de "
          "Entidades! ",
          mtError, {mbOK});
      rtl::Abort();
    }
  }
  if (!PossuiMetodoFreteTransbordo(t, Campo("CODIGO_EMPRESA"))) {
    MessageDlg(
        "Atenção! É necessário configurar o Método de Cálculo Frete Transbordo para esta "
        "Transportadora! Verifique cadastro de Transportadora, aba Frete Venda!",
        mtError, {mbOK});
    return;
  }
  if (c && (CampoTexto("PLACA_VEICULO").empty() || MainTable->State() == data::dsInsert ||
            t.AsFloat() != old_transportadora)) {
    Estado("PLACA_VEICULO", Lido(c.get(), "PLACA_VEICULO"));
    Estado("UF_PLACA", Lido(c.get(), "UF_PLACA"));
  }
  AbrePeso();
}

void TF_Romaneio_Detalhe_Transbordo::DBE_VeiculoExit(TObject*) {
  rtl::Variant veiculo = Campo("CODIGO_VEICULO");
  auto e = veiculo.IsNull() ? nullptr
                            : BuscaValores("ZELTA_FRO.EQUIPAMENTO", "DESCRICAO, NUMERO_PLACA, UF_PLACA",
                                           "CODIGO_EQUIPAMENTO", veiculo);
  rtl::Variant descricao;
  if (e) {
    data::TQuery d(&Database1());
    d.SetSQLText("SELECT SUBSTR(ZELTA_FRO.DESCRICAO_EQUIPAMENTO(:V), 1, 30) FROM DUAL");
    d.ParamByName("V")->SetValue(veiculo);
    d.Open();
    descricao = d.Fields()[0]->Value();
  }
  Estado("VEICULO_DESCRICAO", descricao);
  AbrePeso();
  if (veiculo.IsNull() || !CampoTexto("CODIGO_MOTORISTA").empty() ||
      !CampoTexto("CODIGO_ENTREGADOR").empty())
    return;
  auto placaDoVeiculo = [&] {
    if (!e || !CampoTexto("PLACA_VEICULO").empty()) return;
    std::string placa = SemTracos(
        Lido(e.get(), "NUMERO_PLACA").IsNull() ? "" : Lido(e.get(), "NUMERO_PLACA").AsString());
    Estado("PLACA_VEICULO", placa.empty() ? rtl::Variant() : rtl::Variant(placa));
    Estado("UF_PLACA", Lido(e.get(), "UF_PLACA"));
  };
  // The vehicle's default crew, both of them existing employees.
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NVL(P.CODIGO_MOTORISTA, 0) MOTORISTA, NVL(P.CODIGO_ENTREGADOR, 0) ENTREGADOR\n"
      "  FROM ZELTA_VEN.PARAMETRO_EQUIPAMENTO P\n"
      " WHERE P.CODIGO_EQUIPAMENTO = :VEICULO\n"
      "   AND EXISTS (SELECT 1 FROM ZELTA_RH.FUNCIONARIO M\n"
      "                WHERE M.CODIGO_FUNCIONARIO = P.CODIGO_MOTORISTA)\n"
      "   AND EXISTS (SELECT 1 FROM ZELTA_RH.FUNCIONARIO E\n"
      "                WHERE E.CODIGO_FUNCIONARIO = P.CODIGO_ENTREGADOR)");
  q.ParamByName("VEICULO")->SetValue(veiculo);
  q.Open();
  std::int64_t motorista = q.IsEmpty() ? 0 : q.FieldByName("MOTORISTA")->AsInteger();
  std::int64_t entregador = q.IsEmpty() ? 0 : q.FieldByName("ENTREGADOR")->AsInteger();
  if (motorista == 0 && entregador == 0) {
    placaDoVeiculo();
    for (const char* c : {"CODIGO_MOTORISTA", "CODIGO_ENTREGADOR", "MOTORISTA_NOME",
                          "ENTREGADOR_NOME"})
      Estado(c, rtl::Variant());
    return;
  }
  Estado("CODIGO_MOTORISTA", rtl::Variant(static_cast<long long>(motorista)));
  DBE_MotoristaExit(nullptr);
  if (motorista <= 0 || entregador != 0) {
    Estado("CODIGO_ENTREGADOR", rtl::Variant(static_cast<long long>(entregador)));
    DBE_EntregadorExit(nullptr);
  } else {
    Estado("CODIGO_ENTREGADOR", rtl::Variant());
    Estado("ENTREGADOR_NOME", rtl::Variant());
  }
  placaDoVeiculo();
}

void TF_Romaneio_Detalhe_Transbordo::Funcionario(const char* campoCodigo, const char* campoNome,
                                                 const char* mensagem) {
  controles::SaidaFuncionario(*MainTable, campoCodigo, campoNome, mensagem);
}

void TF_Romaneio_Detalhe_Transbordo::DBE_MotoristaExit(TObject*) {
  Funcionario("CODIGO_MOTORISTA", "MOTORISTA_NOME",
              "Atenção! Esse Motorista encontra-se inativado no Sistema. Verificar o Cadastro de "
              "Entidades! ");
}

void TF_Romaneio_Detalhe_Transbordo::DBE_EntregadorExit(TObject*) {
  Funcionario("CODIGO_ENTREGADOR", "ENTREGADOR_NOME",
              "Atenção! Esse Entregador encontra-se inativado no Sistema. Verificar o Cadastro de "
              "Entidades! ");
}

void TF_Romaneio_Detalhe_Transbordo::DBE_Entregador2Exit(TObject*) {
  Funcionario("CODIGO_ENTREGADOR2", "ENTREGADOR_NOME2",
              "Atenção! Esse Entregador encontra-se inativado no Sistema. Verificar o Cadastro de "
              "Entidades! ");
}
