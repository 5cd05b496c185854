// The returns wizard driven as the returns window and its clerk drive it, through a context
// double: each kind's pages, buttons, return-type letter, package calls and instruction, the
// distribution's invoice, the other sale's titles, a failed item update undone and retried,
// the payable linked to the return, the export question and the cancel.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "billing/detail/U_ExportacaoProdutosExpedidos.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/receivables/U_Instrucao_Titulo.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "returns/U_DevolucaoMercadoriaAssistente.h"
#include "tests/returns/DevolucaoFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

// What the payable detail window was shown with.
struct TVistoPagar {
  bool mostrado = false;
  int ativa = -1;
  bool inserindo = false;
  double valor = 0, fornecedor = 0;
};

// Stands for the payable detail window: "saving" stores a payable and leaves the list on it.
class TDetalhePagarTeste : public TJanelaTituloPagarDetalhe {
 public:
  TDetalhePagarTeste(data::TDatabase& db, TF_Titulo_Pagar& lista, bool grava, TVistoPagar& visto)
      : db_(db), lista_(lista), grava_(grava), visto_(visto) {
    janela = vcl::Create<vcl::TForm>(nullptr);
    parcela = new vcl::TSpeedButton(janela);
    ordemVenda = new vcl::TLabel(janela);
    especie = new vcl::TDBEdit(janela);
    empresa = new vcl::TDBEdit(janela);
    botaoEmpresa = new vcl::TSpeedButton(janela);
    emissao = new vcl::TDBDateEdit(janela);
    desconto = new vcl::TDBDateEdit(janela);
    origem = new vcl::TRadioGroup(janela);
    custo = new data::TQuery(&db);
    custo->SetSQLText("SELECT 1 LINHA FROM DUAL WHERE 1 = 0");
    total = new data::TQuery(&db);
    total->SetSQLText("SELECT :Chave CHAVE FROM DUAL");
  }
  ~TDetalhePagarTeste() override {
    delete custo;
    delete total;
    janela->Free();
  }
  void SetAtivaOuDesativa(int v) override { visto_.ativa = v; }
  data::TQuery* Q_Custo_Titulo_Pagar() override { return custo; }
  data::TQuery* Q_Total() override { return total; }
  vcl::TControl* b_parcela() override { return parcela; }
  vcl::TLabel* lblOrdemVenda() override { return ordemVenda; }
  vcl::TWinControl* DBEdit15() override { return especie; }
  vcl::TDBEdit* DBEdit20() override { return empresa; }
  vcl::TControl* b_Empresa() override { return botaoEmpresa; }
  vcl::TWinControl* DBDateEdit1() override { return emissao; }
  vcl::TWinControl* DBDateEdit4() override { return desconto; }
  vcl::TCustomRadioGroup* RG_Origem() override { return origem; }
  void GeraCustoTituloPagar() override {}
  void AlteraRegistro(data::TQuery*) override {}
  int ShowModal() override {
    data::TQuery& q = *lista_.Q_TituloPagar;
    visto_.mostrado = true;
    visto_.inserindo = q.State() == data::dsInsert;
    visto_.valor = lista_.v_ValorDevolucao;
    visto_.fornecedor = lista_.v_ClienteDevolucao;
    q.Cancel();
    if (!grava_) return vcl::mrCancel;
    const rtl::Variant id =
        hostdb::Scalar(db_, "SELECT ZELTA_FIN.SQ_TITULO_PAGAR.NEXTVAL FROM DUAL");
    hostdb::Exec(
        db_,
        "INSERT INTO ZELTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA,"
        " CODIGO_EMPRESA_LOCAL, SEQUENCIAL_ESPECIE_TITULO, CODIGO_INDICE, CODIGO_FORNECEDOR,"
        " VALOR, USUARIO_CRIACAO) VALUES (:T, 1, 1, 1, 1, :F, :V, USER)",
        {{"T", id}, {"F", visto_.fornecedor}, {"V", visto_.valor}});
    q.Close();
    q.ParamByName("Chave")->SetValue(id);
    q.Open();
    return vcl::mrOk;
  }
  void Libera() override { delete this; }

  vcl::TForm* janela;
  vcl::TSpeedButton* parcela;
  vcl::TLabel* ordemVenda;
  vcl::TDBEdit* especie;
  vcl::TDBEdit* empresa;
  vcl::TSpeedButton* botaoEmpresa;
  vcl::TDBDateEdit* emissao;
  vcl::TDBDateEdit* desconto;
  vcl::TRadioGroup* origem;
  data::TQuery* custo;
  data::TQuery* total;

 private:
  data::TDatabase& db_;
  TF_Titulo_Pagar& lista_;
  bool grava_;
  TVistoPagar& visto_;
};

class AssistenteDevolucao : public DevolucaoTeste {
 protected:
  AssistenteDevolucao() {
    contexto.Item(501, 2, 15.5);
    contexto.Item(502, 1, 0);
    contexto.Item(503, 3, 7.25);
    db().StoredCode().OnCall = [this](const data::StoredCall& c) {
      std::string s = c.Routine();
      for (const data::StoredArg& a : c.Args())
        s += " " + (a.Value.IsNull() ? "-" : a.Value.AsString());
      chamadas.push_back(s);
    };
  }
  ~AssistenteDevolucao() override {
    assistente.reset();
    SetCriaTituloPagarDetalhe(nullptr);
  }
  TF_DevolucaoMercadoriaAssistente& Abre() {
    assistente.reset(vcl::Create<TF_DevolucaoMercadoriaAssistente>(nullptr));
    assistente->Contexto = &contexto;
    assistente->Show();
    return *assistente;
  }
  // Reason page: the code typed and left, then "&Avançar>".
  void Motivo(const std::string& codigo) {
    TF_DevolucaoMercadoriaAssistente& a = *assistente;
    Digita(a, a.CurrencyEdit1, codigo);
    vcl::UserClick(a.SpeedButton14);
  }
  // Update page: "&Atualiza Pedido Devolvido" confirmed, then "&Avançar >".
  void Atualiza() {
    TF_DevolucaoMercadoriaAssistente& a = *assistente;
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Confirma atualização do pedido? ");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Processamento Concluído!");
    vcl::UserClick(a.B_GerarPedido);
  }
  std::vector<std::string> Chamadas(const std::string& prefixo) const {
    std::vector<std::string> r;
    for (const std::string& c : chamadas)
      if (c.rfind(prefixo, 0) == 0) r.push_back(c);
    return r;
  }
  // The instruction window as the clerk sees it: its pre-set code and the titles listed.
  void EsperaInstrucao(const std::string& codigo, const std::string& descricao,
                       std::vector<long long> titulos) {
    dialogos.Modal("F_Instrucao_Titulo", [=, this](vcl::TForm& f) {
      auto& j = static_cast<TF_Instrucao_Titulo&>(f);
      EXPECT_TRUE(j.devolucao);
      EXPECT_EQ(j.edInstrucao->Text(), codigo);
      EXPECT_EQ(j.lbInstrucao->Caption(), descricao);
      EXPECT_FALSE(j.cbColuna->Enabled());
      EXPECT_FALSE(j.B_Pesquisar->Enabled());
      std::vector<long long> listados;
      for (j.Q_Titulo->First(); !j.Q_Titulo->Eof(); j.Q_Titulo->Next())
        listados.push_back(j.Q_Titulo->FieldByName("Chave")->AsInteger());
      EXPECT_EQ(listados, titulos);
      vcl::UserClick(j.B_Sair);
    });
  }

  TContextoTeste contexto;
  std::unique_ptr<TF_DevolucaoMercadoriaAssistente> assistente;
  std::vector<std::string> chamadas;
};

TEST_F(AssistenteDevolucao, CadaTipoSegueSeuCaminhoLetraEInstrucao) {
  struct TCaso {
    const char* nome;
    int tipo, abrangencia;
    bool quebra;
    double pedido;
    const char* letra;
    const char* pagina;       // after the update page's "&Avançar >"
    const char* ultimoBotao;  // that page's last button caption ("" none)
    const char* instrucao;    // the pre-set code ("" no instruction step here)
    const char* descricao;
  } casos[] = {
      {"devolução parcial", 0, 0, false, 700, "D", "Pagina1", "&Concluir", "2",
       "CONCESSÃO DE ABATIMENTO"},
      {"devolução integral", 0, 1, false, 700, "D", "Pagina1", "&Concluir", "3",
       "BAIXA POR DEVOLUÇÃO"},
      {"devolução com quebra de peso", 0, 1, true, 700, "Q", "Pagina1", "&Concluir", "9",
       "CLASSIFICAÇÃO"},
      {"bonificação", 3, 0, false, 700, "B", "Pagina1", "&Concluir", "12", "BONIFICAÇÃO"},
      {"retorno de bonificação de venda", 4, 0, false, 700, "B", "Pagina1", "&Avançar >", "12",
       "BONIFICAÇÃO"},
      {"retorno de bonificação de categoria B", 4, 0, false, 701, "B", "", "", "", ""},
      {"refaturamento", 1, 0, false, 700, "R", "Pagina4", "&Avançar >", "", ""},
      {"classificação", 6, 0, false, 700, "D", "Pagina9", "&Concluir", "9", "CLASSIFICAÇÃO"},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.nome);
    chamadas.clear();
    contexto.tipo = c.tipo;
    contexto.abrangencia = c.abrangencia;
    contexto.quebra = c.quebra;
    contexto.pedidoDevolvido = c.pedido;
    contexto.concluido = false;
    contexto.concluidoEscrito = false;
    TF_DevolucaoMercadoriaAssistente& a = Abre();
    EXPECT_EQ(contexto.aberto, 1);
    EXPECT_EQ(a.PaginaAtiva(), a.Pagina6);
    EXPECT_FALSE(a.SpeedButton14->Enabled());
    Motivo("1");
    EXPECT_EQ(a.Label_Motivo->Caption(), "AVARIA NO TRANSPORTE");
    ASSERT_EQ(a.PaginaAtiva(), a.Pagina0);
    EXPECT_TRUE(a.SpeedButton1->Enabled());
    EXPECT_FALSE(a.SpeedButton2->Enabled());
    Atualiza();
    EXPECT_EQ(a.tipo_devolucao, c.letra);
    EXPECT_FALSE(a.B_GerarPedido->Enabled());
    EXPECT_FALSE(a.SpeedButton1->Enabled());
    const std::string id = rtl::FormatFloat("0", contexto.id);
    EXPECT_EQ(
        Chamadas("ZELTA_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI"),
        std::vector<std::string>{"ZELTA_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO " +
                                 rtl::FormatFloat("0", c.pedido) + " 900 1 " + c.letra + " - -"});
    EXPECT_EQ(Chamadas("ZELTA_VEN.PKG_DEVOLUCAO_PEDIDO.ATUALIZA"),
              (std::vector<std::string>{
                  "ZELTA_VEN.PKG_DEVOLUCAO_PEDIDO.ATUALIZA_PEDIDO " + id + " " +
                      rtl::FormatFloat("0", c.pedido) + " 1 501 " + c.letra + " 15,5 2 -",
                  "ZELTA_VEN.PKG_DEVOLUCAO_PEDIDO.ATUALIZA_PEDIDO " + id + " " +
                      rtl::FormatFloat("0", c.pedido) + " 1 502 " + c.letra + " 0 1 -",
                  "ZELTA_VEN.PKG_DEVOLUCAO_PEDIDO.ATUALIZA_PEDIDO " + id + " " +
                      rtl::FormatFloat("0", c.pedido) + " 1 503 " + c.letra + " 7,25 3 -"}));
    vcl::UserClick(a.SpeedButton2);
    if (!*c.pagina) {
      // A bonus order's return ends with the update.
      EXPECT_TRUE(contexto.concluido);
      EXPECT_FALSE(a.Visible());
      continue;
    }
    EXPECT_EQ(a.PaginaAtiva()->Name(), c.pagina);
    if (a.PaginaAtiva() == a.Pagina1) {
      EXPECT_EQ(a.SpeedButton3->Caption(), c.ultimoBotao);
      EXPECT_FALSE(a.SpeedButton3->Enabled());
      EXPECT_TRUE(a.SpeedButton5->Enabled());
    }
    if (a.PaginaAtiva() == a.Pagina4) {
      EXPECT_EQ(a.SpeedButton15->Caption(), c.ultimoBotao);
      EXPECT_FALSE(a.SpeedButton15->Enabled());
    }
    if (*c.instrucao) {
      EsperaInstrucao(c.instrucao, c.descricao, {1, 2});
      vcl::UserClick(a.PaginaAtiva() == a.Pagina9 ? a.SpeedButton33 : a.B_Instrucao);
      EXPECT_EQ(dialogos.Pending(), 0);
      vcl::TSpeedButton* fim = a.PaginaAtiva() == a.Pagina9 ? a.SpeedButton34 : a.SpeedButton3;
      EXPECT_TRUE(fim->Enabled());
      if (fim->Caption() == "&Concluir") {
        vcl::UserClick(fim);
        EXPECT_TRUE(contexto.concluido);
        EXPECT_FALSE(a.Visible());
      } else {
        vcl::UserClick(fim);
        EXPECT_EQ(a.PaginaAtiva(), a.Pagina7);
        EXPECT_FALSE(a.SpeedButton18->Enabled());
      }
    }
  }
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(AssistenteDevolucao, InstrucoesRejeitadaEMotivoZero) {
  // "Instruções": straight to the chosen instruction; no reason, no header.
  contexto.tipo = 2;
  TF_DevolucaoMercadoriaAssistente& a = Abre();
  EXPECT_EQ(a.PaginaAtiva(), a.Pagina5);
  EXPECT_FALSE(a.SpeedButton11->Enabled());
  EXPECT_FALSE(a.SpeedButton8->Enabled());
  EsperaInstrucao("", "< Nenhum >", {1, 2});
  vcl::UserClick(a.SpeedButton4);
  EXPECT_TRUE(a.SpeedButton8->Enabled());
  testsupport::Screenshot(a, "assistente_instrucoes");
  vcl::UserClick(a.SpeedButton8);
  EXPECT_TRUE(contexto.concluido);
  EXPECT_TRUE(Chamadas("ZELTA_VEN.PKG_DEVOLUCAO_PEDIDO").empty());

  // "Devolução Rejeitada": a reason moves nowhere; only "&Cancelar" leaves, at once.
  contexto.tipo = 5;
  TF_DevolucaoMercadoriaAssistente& r = Abre();
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "É necessário informar o motivo da Devolução! ");
  Digita(r, r.CurrencyEdit1, "0");
  EXPECT_FALSE(r.SpeedButton14->Enabled());
  Digita(r, r.CurrencyEdit1, "77");
  EXPECT_EQ(r.Label_Motivo->Caption(), "");  // an unknown reason is taken, without a text
  EXPECT_TRUE(r.SpeedButton14->Enabled());
  testsupport::Screenshot(r, "assistente_motivo");
  vcl::UserClick(r.SpeedButton14);
  EXPECT_EQ(r.PaginaAtiva(), r.Pagina6);
  vcl::UserClick(r.SpeedButton13);
  EXPECT_FALSE(contexto.concluido);
  EXPECT_TRUE(contexto.concluidoEscrito);
  EXPECT_EQ(contexto.retirados, 3);
  EXPECT_TRUE(contexto.ItensDevolvidos().IsEmpty());
  EXPECT_FALSE(r.Visible());
  EXPECT_TRUE(erros.empty());
}

TEST_F(AssistenteDevolucao, PedidoAgrupadoLevaANotaDaDistribuicao) {
  contexto.tipo = 0;
  contexto.pedidoDevolvido = 705;
  contexto.notaDevolvida = 0;
  contexto.agrupado = 1;
  TF_DevolucaoMercadoriaAssistente& a = Abre();
  Motivo("1");
  Atualiza();
  EXPECT_EQ(Scalar("SELECT SEQUENCIAL_NOTA_SAIDA FROM ZELTA_VEN.DEVOLUCAO_PEDIDO"
                   " WHERE ID_DEVOLUCAO_PEDIDO = :I",
                   {{"I", contexto.id}})
                .AsInteger(),
            910);
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 705"
                     " AND ID_DEVOLUCAO_PEDIDO = :I AND TIPO_DEVOLUCAO = 'D'",
                     {{"I", contexto.id}}),
            3);
  vcl::UserClick(a.SpeedButton2);
  // The distribution order's title, not the returned order's.
  EsperaInstrucao("2", "CONCESSÃO DE ABATIMENTO", {3});
  vcl::UserClick(a.B_Instrucao);
  EXPECT_TRUE(erros.empty());
}

TEST_F(AssistenteDevolucao, AbatimentoOutraVendaListaOsTitulosDaOutraVenda) {
  contexto.tipo = 8;
  TF_DevolucaoMercadoriaAssistente& a = Abre();
  Motivo("1");
  ASSERT_EQ(a.PaginaAtiva(), a.Pagina10);
  EXPECT_FALSE(a.SpeedButton39->Enabled());
  // The search offers the client's and agent's orders with an open title; the settled one is
  // not among them.
  dialogos.Modal("F_PesquisaGlobal2", [&](vcl::TForm& f) {
    auto& p = static_cast<TF_PesquisaGlobal2&>(f);
    std::vector<long long> pedidos;
    for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
      pedidos.push_back(p.Query->Fields().Fields(0)->AsInteger());
    std::sort(pedidos.begin(), pedidos.end());
    EXPECT_EQ(pedidos, (std::vector<long long>{700, 710, 800}));
    ASSERT_TRUE(p.Query->Locate("Pedido", rtl::Variant(800LL)));
    vcl::UserClick(p.B_OK);
  });
  vcl::UserClick(a.SpeedButton38);
  EXPECT_EQ(a.sequencial_pedido_abatimento, 800);
  EXPECT_TRUE(a.SpeedButton39->Enabled());
  vcl::UserClick(a.SpeedButton39);
  Atualiza();
  EXPECT_EQ(a.tipo_devolucao, "O");
  EXPECT_EQ(Scalar("SELECT SEQUENCIAL_PEDIDO_ABATIMENTO FROM ZELTA_VEN.DEVOLUCAO_PEDIDO"
                   " WHERE ID_DEVOLUCAO_PEDIDO = :I",
                   {{"I", contexto.id}})
                .AsInteger(),
            800);
  vcl::UserClick(a.SpeedButton2);
  EXPECT_EQ(a.PaginaAtiva(), a.Pagina5);
  EsperaInstrucao("15", "ABATIMENTO OUTRA VENDA", {4});
  vcl::UserClick(a.SpeedButton4);
  vcl::UserClick(a.SpeedButton8);
  EXPECT_TRUE(contexto.concluido);
  EXPECT_TRUE(erros.empty());
}

TEST_F(AssistenteDevolucao, FalhaNoSegundoItemDesfazOPassoEONovaTentativaDeixaUmCabecalho) {
  contexto.tipo = 0;
  int atualizacoes = 0;
  const data::StoredRoutine original =
      *db().StoredCode().Find("ZELTA_VEN.PKG_DEVOLUCAO_PEDIDO.ATUALIZA_PEDIDO");
  db().StoredCode().Register(
      "ZELTA_VEN.PKG_DEVOLUCAO_PEDIDO.ATUALIZA_PEDIDO", [&](data::StoredCall& c) {
        if (++atualizacoes == 2)
          data::RaiseApplicationError(20005, "Item bloqueado para devolução.");
        return original(c);
      });
  TF_DevolucaoMercadoriaAssistente& a = Abre();
  Motivo("1");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Confirma atualização do pedido? ");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Item bloqueado para devolução.");
  vcl::UserClick(a.B_GerarPedido);
  EXPECT_FALSE(a.atualiza_item);
  EXPECT_TRUE(a.B_GerarPedido->Enabled());
  EXPECT_FALSE(a.SpeedButton2->Enabled());
  EXPECT_TRUE(a.SpeedButton1->Enabled());
  EXPECT_TRUE(db().InTransaction());  // the returns window's transaction goes on
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.DEVOLUCAO_PEDIDO"), 0);
  EXPECT_EQ(
      Contagem("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO WHERE ID_DEVOLUCAO_PEDIDO IS NOT NULL"),
      0);
  Atualiza();
  EXPECT_TRUE(a.atualiza_item);
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.DEVOLUCAO_PEDIDO"), 1);
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO WHERE ID_DEVOLUCAO_PEDIDO = :I",
                     {{"I", contexto.id}}),
            3);
  db().StoredCode().Register("ZELTA_VEN.PKG_DEVOLUCAO_PEDIDO.ATUALIZA_PEDIDO", original);
  EXPECT_TRUE(erros.empty());
}

TEST_F(AssistenteDevolucao, TituloAPagarLigadoADevolucao) {
  struct TCaso {
    bool grava;
    const char* legenda;
  } casos[] = {{false, "&Avançar"}, {true, "&Concluir"}};
  contexto.tipo = 7;
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.legenda);
    TVistoPagar visto;
    SetCriaTituloPagarDetalhe([&](TF_Titulo_Pagar& lista) {
      return new TDetalhePagarTeste(db(), lista, c.grava, visto);
    });
    TF_DevolucaoMercadoriaAssistente& a = Abre();
    Motivo("1");
    Atualiza();
    vcl::UserClick(a.SpeedButton2);
    ASSERT_TRUE(visto.mostrado);
    EXPECT_TRUE(visto.inserindo);
    EXPECT_EQ(visto.ativa, 1);
    EXPECT_EQ(visto.valor, 350);
    EXPECT_EQ(visto.fornecedor, 77);
    EXPECT_EQ(a.SpeedButton2->Caption(), c.legenda);
    EXPECT_TRUE(a.SpeedButton2->Enabled());
    // A linked payable closes the way back; without one the step can be repeated.
    EXPECT_EQ(a.SpeedButton25->Enabled(), !c.grava);
    EXPECT_EQ(a.SpeedButton1->Enabled(), !c.grava);
    EXPECT_EQ(a.B_GerarPedido->Enabled(), !c.grava);
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.DEVOLUCAO_PEDIDO_PAGAR"
                       " WHERE ID_DEVOLUCAO_PEDIDO = :I AND SEQUENCIAL_TITULO_PAGAR = :T",
                       {{"I", contexto.id}, {"T", a.gerou_titulo}}),
              c.grava ? 1 : 0);
    if (c.grava) {
      vcl::UserClick(a.SpeedButton2);
      EXPECT_TRUE(contexto.concluido);
    }
  }
  EXPECT_TRUE(erros.empty());
}

TEST_F(AssistenteDevolucao, RefaturamentoIntegralSemExportarNaoMoveCaixas) {
  contexto.tipo = 1;
  contexto.abrangencia = 1;
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET CALCULO_FATURAMENTO = 'METODO_E'");
  TF_DevolucaoMercadoriaAssistente& a = Abre();
  Motivo("1");
  Atualiza();
  vcl::UserClick(a.SpeedButton2);
  Exec("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 123)");
  // The order window has tests of its own.
  const TDigitaPedidoDevolucao anterior =
      SetDigitaPedidoDevolucao([](TF_DevolucaoMercadoriaAssistente&) {});
  vcl::UserClick(a.b_Pedido);
  SetDigitaPedidoDevolucao(anterior);
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0"), 0);
  EXPECT_TRUE(a.SpeedButton15->Enabled());
  a.pedido = 720;
  vcl::UserClick(a.SpeedButton15);
  EXPECT_EQ(a.PaginaAtiva(), a.Pagina8);
  EXPECT_FALSE(a.b_ExpManual->Visible());
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo,
                  "Deseja exportar todas as caixas do pedido origem (700) para o pedido destino"
                  " (720) gerado?");
  vcl::UserClick(a.SpeedButton22);
  EXPECT_EQ(dialogos.Pending(), 0);
  vcl::UserClick(a.SpeedButton23);
  EXPECT_EQ(a.PaginaAtiva(), a.Pagina11);
  // "Instrução" then back to the choice.
  vcl::UserClick(a.SpeedButton42);
  EXPECT_EQ(a.PaginaAtiva(), a.Pagina1);
  vcl::UserClick(a.SpeedButton5);
  EXPECT_EQ(a.PaginaAtiva(), a.Pagina11);
  // Cancel asks; No keeps everything.
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, "Todo processo já realizado será desfeito!");
  vcl::UserClick(a.SpeedButton44);
  EXPECT_TRUE(a.Visible());
  EXPECT_EQ(contexto.retirados, 0);
  EXPECT_TRUE(erros.empty());
}

}  // namespace
