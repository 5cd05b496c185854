// "Detalhes da Distribuição Financeira" of an inbound item, as a clerk works it on a double of
// the item window's distribution datasets: the asset row and the fleet box follow the category
// and the material, the industrial order comes from the note's purchase requests, a trip
// expense's line is only looked at, an asset brings its own cost object, and the service
// orders are checked as they are typed.
#include "frame/DataModuleLibrary.h"
#include "hostdb/demo/inbound/DemoHistoricoBem.h"
#include "hostdb/demo/inbound/DemoMaterialItemEntrada.h"
#include "inbound/intake/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"
#include "tests/inbound/NotasEntradaFixture.h"

namespace {

// The item window as its distribution dialog sees it, on the first item of a note.
class ItemDuplo : public IDistribuicaoItemEntrada {
 public:
  ItemDuplo(data::TDatabase& db, std::int64_t nota)
      : linhas_(&db), totais_(&db), viagem_(&db), ordens_(&db), item_(&db), nota_(&db) {
    nota_.SetSQLText("SELECT * FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N");
    nota_.ParamByName("N")->SetValue(nota);
    nota_.Open();
    item_.SetSQLText(
        "SELECT * FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
        " ORDER BY SEQUENCIAL_ITEM_ENTRADA");
    item_.ParamByName("N")->SetValue(nota);
    item_.Open();
    upd_ = PreparaDistribuicaoItemEntrada(*this);
    AbreDistribuicaoItemEntrada(*this);
  }
  data::TQuery& Q_Objeto_Custo_Empenho() override { return linhas_; }
  data::TQuery& Q_Total_Custo() override { return totais_; }
  data::TQuery& Q_Viagem_Despesa() override { return viagem_; }
  data::TQuery& Q_VerificaOrdemServicoIndustrial() override { return ordens_; }
  bool AplicacaoDireta() override { return false; }
  void SetValorAntigo(double v) override { valorAntigo_ = v; }
  double ValorAntigo() const override { return valorAntigo_; }
  bool MaterialFamiliaCombustivel() override {
    return hostdb::Scalar(*item_.Database(),
                          "SELECT COUNT(*) FROM ZELTA_MAT.MATERIAL M, ZELTA_FRO.PARAMETRO_EMPRESA P"
                          " WHERE M.CODIGO_MATERIAL = :M AND P.CODIGO_EMPRESA = :E"
                          "   AND M.CODIGO_GRUPO = P.CODIGO_GRUPO_COMBUSTIVEL"
                          "   AND M.CODIGO_FAMILIA = P.CODIGO_FAMILIA_COMBUSTIVEL",
                          {{"M", item_.FieldByName("CODIGO_MATERIAL")->Value()},
                           {"E", nota_.FieldByName("CODIGO_EMPRESA")->Value()}})
               .AsInteger() > 0;
  }
  data::TDataSet& Item() override { return item_; }
  data::TDataSet& Nota() override { return nota_; }

 private:
  data::TQuery linhas_, totais_, viagem_, ordens_, item_, nota_;
  std::unique_ptr<data::TUpdateSQL> upd_;
  double valorAntigo_ = 0;
};

using Dialogo = TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;

class DistribuicaoItemEntradaTest : public NotasEntradaTest {
 public:
  // The demo keeps the commitment chart (no unified chart of accounts).
  DistribuicaoItemEntradaTest() { nota = Chave(45101); }
  ~DistribuicaoItemEntradaTest() override {
    delete dialogo;
  }
  // The purchase category's switches.
  void Categoria(int informaBem, int exigeOrdem = 0, const char* tipoOrdem = nullptr) {
    Exec("UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET INFORMAR_EQUIPAMENTO_ITEM = :I,"
         " EXIGE_OS_MNT_APLICACAO_DIRETA = :X, TIPO_OS_APLICACAO_DIRETA = :T"
         " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
         {{"I", informaBem},
          {"X", exigeOrdem},
          {"T", tipoOrdem ? rtl::Variant(std::string(tipoOrdem)) : rtl::Variant()},
          {"C", hostdb::kCategoriaCompraDemo}});
  }
  void Item(const char* coluna, const rtl::Variant& valor) {
    Exec(std::string("UPDATE ZELTA_MAT.ITEM_ENTRADA SET ") + coluna +
             " = :V WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
         {{"V", valor}, {"N", nota}});
  }
  // The item window and its dialog, made after the test's set-up.
  Dialogo& Abre() {
    item = std::make_unique<ItemDuplo>(db(), nota);
    dialogo = new Dialogo(*item);
    return *dialogo;
  }
  void Novo(const std::function<void(Dialogo&)>& f) {
    Modal(f);
    dialogo->NovoRegistro(item->Q_Objeto_Custo_Empenho());
  }
  void Altera(const std::function<void(Dialogo&)>& f) {
    Modal(f);
    dialogo->AlteraRegistro(item->Q_Objeto_Custo_Empenho());
  }
  void Modal(const std::function<void(Dialogo&)>& f) {
    dialogos.Modal("F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo", [f](vcl::TForm& form) {
      auto& d = dynamic_cast<Dialogo&>(form);
      f(d);
      if (d.ModalResult() != vcl::mrNone) return;
      d.Cancela();
      d.SetModalResult(vcl::mrCancel);
    });
  }
  // The clerk goes to the field, selects what it holds (it may have kept the focus after a
  // refusal, with the caret at its end), types over it or deletes it, and leaves with Tab.
  static void Tecla(vcl::TDBEdit* e, const std::string& texto) {
    vcl::UserKey(e, 'A', vcl::ssCtrl);
    if (texto.empty())
      vcl::UserKey(e, vcl::VK_DELETE);
    else
      e->UserType(texto);
    vcl::UserKey(e, vcl::VK_TAB);
  }
  std::string Campo(const char* c) {
    const rtl::Variant v = item->Q_Objeto_Custo_Empenho().FieldByName(c)->Value();
    return v.IsNull() ? "<null>" : v.AsString();
  }
  // The stored line of the note: its columns as "a|b|...".
  std::string Guardada(const std::string& colunas) {
    data::TQuery q(&db());
    q.SetSQLText("SELECT " + colunas +
                 " FROM ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N");
    q.ParamByName("N")->SetValue(nota);
    std::string s;
    for (q.Open(); !q.Eof(); q.Next())
      for (int i = 0; i < q.FieldCount(); ++i)
        s += (i ? "|" : "") + (q.Fields()[i]->IsNull() ? "<null>" : q.Fields()[i]->AsString());
    return s;
  }
  std::int64_t nota = 0;
  std::unique_ptr<ItemDuplo> item;
  Dialogo* dialogo = nullptr;
};

}  // namespace

TEST_F(DistribuicaoItemEntradaTest, TheAssetRowAndTheFleetBoxFollowCategoryAndMaterial) {
  struct Caso {
    int informaBem;
    std::int64_t material;
    bool bem, frotas;
    int alturaDestino, altura;
  } const casos[] = {
      {0, 5001, false, false, 80, 276},
      {0, hostdb::kMaterialCombustivelDemo, false, false, 80, 276},
      {1, 5001, true, false, 110, 276},
      {1, hostdb::kMaterialCombustivelDemo, true, true, 110, 352},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.informaBem) + "/" + std::to_string(c.material));
    Categoria(c.informaBem);
    Item("CODIGO_MATERIAL", c.material);
    delete dialogo;
    Abre();
    Novo([&](Dialogo& d) {
      EXPECT_EQ(d.Caption(), "Detalhes da Distribuição Financeira");
      EXPECT_EQ(d.DBEdit4->Visible(), c.bem);
      EXPECT_EQ(d.gpbFrotas->Visible(), c.frotas);
      EXPECT_EQ(d.grpDestino->Height(), c.alturaDestino);
      EXPECT_EQ(d.Height(), c.altura);
      EXPECT_EQ(d.DBEdit1->Top() > d.DBEdit2->Top() + 40, c.bem) << "the cost object's row";
      // A new line proposes what the item has left.
      EXPECT_EQ(Campo("VALOR"), "1250");
      if (c.frotas) testsupport::Screenshot(d, "distribuicao_item_frotas");
    });
  }
  // Without an asset row the line is saved without one.
  Categoria(0);
  Item("CODIGO_MATERIAL", 5001);
  delete dialogo;
  Abre();
  Novo([&](Dialogo& d) {
    Tecla(d.DBEdit2, std::to_string(hostdb::kEmpenhoManutencaoDemo));
    EXPECT_EQ(d.txtEmpenho->Caption(), "Manutenção de veículos e máquinas");
    Tecla(d.DBEdit1, std::to_string(hostdb::kObjetoCustoFrotaDemo));
    vcl::UserClick(d.B_Grava);
  });
  EXPECT_EQ(Guardada("CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR, ID_BEM"),
            "69441|69431|1250|<null>");
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(DistribuicaoItemEntradaTest, AnAssetBringsItsCostObjectAndOneWithoutIsRefused) {
  Categoria(1);
  Abre();
  Novo([&](Dialogo& d) {
    Tecla(d.DBEdit2, std::to_string(hostdb::kEmpenhoManutencaoDemo));
    Tecla(d.DBEdit4, std::to_string(hostdb::kBemCaminhaoDemo));
    EXPECT_EQ(d.txtBem->Caption(), "CAMINHÃO VOLVO FH 540 6X4");
    EXPECT_EQ(Campo("CODIGO_OBJETO_CUSTO"), "69431");
    EXPECT_EQ(d.txtObjetoCusto->Caption(), "Manutenção da frota própria");
    // The compressor has no cost object of its own: 0, which the check refuses.
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Objeto Custo não cadastrado ou não permitido para o usuário ou não está Ativo!");
    Tecla(d.DBEdit4, std::to_string(hostdb::kBemCompressorDemo));
    EXPECT_EQ(Campo("CODIGO_OBJETO_CUSTO"), "0");
    EXPECT_EQ(d.ActiveControl(), d.DBEdit1);
    Tecla(d.DBEdit1, std::to_string(hostdb::kObjetoCustoFrotaDemo));
    // An unknown asset.
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "ATENÇÃO: O Bem não foi localizado !");
    Tecla(d.DBEdit4, "69499");
    EXPECT_EQ(d.ActiveControl(), d.DBEdit4);
    Tecla(d.DBEdit4, std::to_string(hostdb::kBemCaminhaoDemo));
    EXPECT_EQ(Campo("CODIGO_OBJETO_CUSTO"), "69431");
    testsupport::Screenshot(d, "distribuicao_item_bem");
    vcl::UserClick(d.B_Grava);
  });
  EXPECT_EQ(Guardada("CODIGO_OBJETO_CUSTO, ID_BEM, VALOR"), "69431|69401|1250");
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(DistribuicaoItemEntradaTest, TheIndustrialOrderComesFromThePurchaseRequestsAndAnUnknownOneIsDropped) {
  Categoria(0, 1, "M");
  Item("QUANTIDADE_CONVERSAO", 4);
  // The note delivers a purchase order whose request names the industrial order.
  Exec("INSERT INTO ZELTA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE,"
       " SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_ORDEM_COMPRA) VALUES (69451, :N, 69451)",
       {{"N", nota}});
  Exec("INSERT INTO ZELTA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA,"
       " SEQUENCIAL_ORDEM_COMPRA, SEQUENCIAL_ORDEM_SERVICO) VALUES (69451, 69451, :O)",
       {{"O", hostdb::kOrdemIndustrialDemo}});
  Abre();
  Novo([&](Dialogo& d) {
    EXPECT_TRUE(d.grpManutencaoIndustrial->Visible());
    EXPECT_FALSE(d.gpOrdemServicoFrotas->Visible());
    EXPECT_EQ(d.Height(), 276 + d.grpManutencaoIndustrial->Height());
    EXPECT_EQ(Campo("NUM_OS_MANUTENCAO_INDUSTRIAL"), "69421");
    EXPECT_EQ(Campo("QUANTIDADE_OS_MANUTENCAO"), "4");
    EXPECT_EQ(d.txtOrdemIndustrial->Caption(), "Troca do compressor da câmara fria 2");
    testsupport::Screenshot(d, "distribuicao_item_manutencao");
    // An order that does not exist is given up without a word.
    Tecla(d.DBEditNROS, "69499");
    EXPECT_EQ(Campo("NUM_OS_MANUTENCAO_INDUSTRIAL"), "<null>");
    EXPECT_EQ(Campo("DESC_ORDEM_SERVICO"), "<null>");
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(DistribuicaoItemEntradaTest, AFleetOrderMustBeOpenForTheLinesAsset) {
  Categoria(1, 1, "F");
  Abre();
  Novo([&](Dialogo& d) {
    EXPECT_TRUE(d.gpOrdemServicoFrotas->Visible());
    // No asset yet.
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "É Necessário Infromar o Bem!");
    Tecla(d.DBEdit6, std::to_string(hostdb::kOrdemFrotaAbertaDemo));
    EXPECT_EQ(d.ActiveControl(), d.DBEdit6);
    Tecla(d.DBEdit6, "");
    Tecla(d.DBEdit2, std::to_string(hostdb::kEmpenhoManutencaoDemo));
    Tecla(d.DBEdit4, std::to_string(hostdb::kBemCaminhaoDemo));
    // The truck's closed order is refused and cleared.
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "ATENÇÃO! Ordem de Serviço não localizado. Por favor verifique.");
    Tecla(d.DBEdit6, std::to_string(hostdb::kOrdemFrotaFechadaDemo));
    EXPECT_EQ(Campo("NUM_OS_FROTAS"), "<null>");
    Tecla(d.DBEdit6, std::to_string(hostdb::kOrdemFrotaAbertaDemo));
    EXPECT_EQ(d.txtOrdemFrotas->Caption(),
              rtl::FormatDateTime("dd/mm/yyyy", rtl::DateOf(db().Now()) - 3));
    vcl::UserClick(d.B_Grava);
  });
  EXPECT_EQ(Guardada("NUM_OS_FROTAS, ID_BEM"), "69411|69401");
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(DistribuicaoItemEntradaTest, ATripExpensesLineIsOnlyLookedAt) {
  Categoria(1);
  Exec(
      "INSERT INTO ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA,"
      " SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO,"
      " CODIGO_OBJETO_CUSTO, VALOR, ID_BEM)"
      " SELECT 69492, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, 69499, :O,"
      " VALOR_MERCADORIA, 69401 FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
      {{"N", nota}, {"O", hostdb::kObjetoCustoFrotaDemo}});
  Exec("INSERT INTO ZELTA_FIS.CTE_VIAGEM_DESPESA (ID_CTE_VIAGEM_DESPESA,"
       " ID_OBJETO_CUSTO_ITEM_ENTRADA, DESCRICAO, VALOR) VALUES (69493, 69492, 'Pedágio', 1250)");
  Abre();
  // Its commitment is unknown, yet nothing is asked: the field cannot take the focus.
  Altera([&](Dialogo& d) {
    for (vcl::TSpeedButton* b : {d.b_empenho, d.b_objeto_custo, d.b_equipamento})
      EXPECT_FALSE(b->Enabled()) << b->Name();
    for (vcl::TDBEdit* e :
         {d.DBEdit3, d.DBEdit2, d.DBEdit1, d.DBEdit4, d.edtQuantidadeComb, d.edtKMAtual}) {
      EXPECT_FALSE(e->Enabled()) << e->Name();
      EXPECT_EQ(e->Font().Color, vcl::clNavy) << e->Name();
    }
    testsupport::Screenshot(d, "distribuicao_item_viagem");
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(DistribuicaoItemEntradaTest, EachSaveCheckOfALineRefusesWithItsMessage) {
  struct Caso {
    const char* nome;
    int informaBem, exigeOrdem;
    const char* tipoOrdem;
    std::int64_t material;
    const char* antes;  // SQL run before the dialog opens, or null
    std::function<void(Dialogo&)> digita;
    const char* mensagem;  // null: the line is stored
  };
  auto destino = [](Dialogo& d) {
    Tecla(d.DBEdit2, std::to_string(hostdb::kEmpenhoManutencaoDemo));
    if (d.DBEdit4->Visible()) return;
    Tecla(d.DBEdit1, std::to_string(hostdb::kObjetoCustoFrotaDemo));
  };
  auto caminhao = [destino](Dialogo& d) {
    destino(d);
    Tecla(d.DBEdit4, std::to_string(hostdb::kBemCaminhaoDemo));
  };
  const Caso casos[] = {
      {"um centavo acima do item", 0, 0, nullptr, 5001, nullptr,
       [&](Dialogo& d) {
         Tecla(d.DBEdit3, "1250,01");
         destino(d);
       },
       "Valor maior que saldo a ser Distribuído!!!"},
      {"o item inteiro", 0, 0, nullptr, 5001, nullptr, destino, nullptr},
      {"sem o bem que a categoria pede", 1, 0, nullptr, 5001, nullptr,
       [&](Dialogo& d) {
         destino(d);
         Tecla(d.DBEdit1, std::to_string(hostdb::kObjetoCustoFrotaDemo));
       },
       "É obrigatório a escolha um patrimônio.!"},
      {"bem baixado", 1, 0, nullptr, 5001,
       "UPDATE ZELTA_FIS.BEM SET DATA_BAIXA = SYSDATE WHERE CODIGO_BEM = 69401", caminhao,
       "OPERAÇÃO NÃO PERMITIDA! O Bem informado já foi baixado. Por favor verifique."},
      {"combustível sem o km", 1, 0, nullptr, hostdb::kMaterialCombustivelDemo, nullptr,
       [&](Dialogo& d) {
         caminhao(d);
         Tecla(d.edtQuantidadeComb, "300");
       },
       "O Material pertence a um Grupo da Família combustível. \rOs campos Quantidade e KM Atual "
       "são obrigatórios!"},
      {"combustível com quantidade e km", 1, 0, nullptr, hostdb::kMaterialCombustivelDemo, nullptr,
       [&](Dialogo& d) {
         caminhao(d);
         Tecla(d.edtQuantidadeComb, "300");
         Tecla(d.edtKMAtual, "182400");
       },
       nullptr},
      {"manutenção sem a ordem", 0, 1, "M", 5001, nullptr, destino,
       "Atenção! A categoria exige que seja informada a ordem de serviço na distribuição "
       "financeira do item!"},
      {"manutenção sem a quantidade", 0, 1, "M", 5001, nullptr,
       [&](Dialogo& d) {
         destino(d);
         Tecla(d.DBEditNROS, std::to_string(hostdb::kOrdemIndustrialDemo));
       },
       "Atenção! A categoria exige que seja informada a quantidade executada da ordem de serviço "
       "na distribuição financeira do item!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("DELETE FROM ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
         {{"N", nota}});
    Exec("UPDATE ZELTA_FIS.BEM SET DATA_BAIXA = NULL");
    Categoria(c.informaBem, c.exigeOrdem, c.tipoOrdem);
    Item("CODIGO_MATERIAL", c.material);
    if (c.antes) Exec(c.antes);
    delete dialogo;
    Abre();
    Novo([&](Dialogo& d) {
      c.digita(d);
      if (c.mensagem) dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
      vcl::UserClick(d.B_Grava);
      EXPECT_EQ(d.ModalResult() == vcl::mrNone, c.mensagem != nullptr);
    });
    EXPECT_EQ(Guardada("VALOR"), c.mensagem ? "" : "1250");
    EXPECT_EQ(dialogos.Pending(), 0);
  }
}

TEST_F(DistribuicaoItemEntradaTest, ANewLineProposesTheItemWithFreightLessItsShareOfTheNotesDiscount) {
  struct Caso {
    double frete, descontoNota, descontoItem;
    const char* proposto;
  } const casos[] = {
      {0, 0, 0, "1250"},
      {50, 0, 0, "1300"},
      {0, 125, 0, "1125"},
      // An item with a discount of its own takes no share of the note's.
      {0, 125, 10, "1250"},
  };
  Categoria(0);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.proposto);
    Item("VALOR_FRETE", c.frete);
    Item("VALOR_DESCONTO_ITEM", c.descontoItem);
    Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET DESCONTOS = :D, TOTAL_PRODUTOS = 1250,"
         " VALOR_SERVICO = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
         {{"D", c.descontoNota}, {"N", nota}});
    delete dialogo;
    Abre();
    Novo([&](Dialogo&) { EXPECT_EQ(Campo("VALOR"), c.proposto); });
  }
  EXPECT_EQ(dialogos.Pending(), 0);
}
