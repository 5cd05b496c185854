// The return-reason register driven through its windows: a new reason's defaults, the
// weight-loss box locked once saved, the active and inactive lists, and a reason added while a
// return is being recorded, which goes with the return when the return is undone.
#include <memory>
#include <string>

#include "returns/U_MotivoDevolucao.h"
#include "returns/U_MotivoDevolucaoDetalhe.h"
#include "tests/returns/DevolucaoFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

class MotivoDevolucao : public DevolucaoTeste {
 protected:
  TF_MotivoDevolucao& Lista() {
    lista.reset(vcl::Create<TF_MotivoDevolucao>(nullptr));
    lista->Show();
    return *lista;
  }
  std::vector<std::string> Descricoes() {
    std::vector<std::string> r;
    data::TQuery& q = *lista->Q_MotivoDevolucao;
    for (q.First(); !q.Eof(); q.Next()) r.push_back(q.FieldByName("DESCRICAO")->AsString());
    return r;
  }
  // A new reason typed and saved in the detail window.
  void NovoMotivo(const std::string& descricao, bool quebra) {
    dialogos.Modal("F_MotivoDevolucaoDetalhe", [&](vcl::TForm& f) {
      auto& d = static_cast<TF_MotivoDevolucaoDetalhe&>(f);
      data::TDataSet& m = *lista->Q_MotivoDevolucao;
      EXPECT_EQ(m.FieldByName("QUEBRA_PESO")->AsInteger(), 0);
      EXPECT_EQ(m.FieldByName("CONFIRMAR_MOTIVO")->AsInteger(), 1);
      EXPECT_EQ(m.FieldByName("ATIVO")->AsInteger(), 1);
      EXPECT_EQ(m.FieldByName("DESCRICAO_CONFIRMAR")->AsString(), "Sim");
      EXPECT_FALSE(d.ckbQuebraPeso->ReadOnly());
      EXPECT_GT(m.FieldByName("CODIGO_MOTIVO_DEVOLUCAO_VENDA")->AsInteger(), 2);
      d.DBEdit1->UserType(descricao);
      if (quebra) vcl::UserClick(d.ckbQuebraPeso);
      d.cmbSetorOcorrenciaDevolucao->UserPick(0);
      testsupport::Screenshot(f, "motivo_devolucao_detalhe");
      vcl::UserClick(d.B_Grava);
      vcl::UserClick(d.B_Sair);
    });
    vcl::UserClick(lista->B_Novo);
    EXPECT_EQ(dialogos.Pending(), 0);
  }

  std::unique_ptr<TF_MotivoDevolucao> lista;
};

TEST_F(MotivoDevolucao, QuebraDePesoGravadaFicaTravadaEInativoSaiDaLista) {
  TF_MotivoDevolucao& l = Lista();
  EXPECT_EQ(Descricoes(), (std::vector<std::string>{"AVARIA NO TRANSPORTE", "QUEBRA DE PESO"}));
  NovoMotivo("PRODUTO VENCIDO", true);
  EXPECT_EQ(Descricoes(), (std::vector<std::string>{"AVARIA NO TRANSPORTE", "QUEBRA DE PESO",
                                                    "PRODUTO VENCIDO"}));
  EXPECT_EQ(l.Q_MotivoDevolucao->FieldByName("DESCRICAO_QUEBRA_PESO")->AsString(), "Sim");
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.MOTIVO_DEVOLUCAO_VENDA"
                     " WHERE DESCRICAO = 'PRODUTO VENCIDO' AND QUEBRA_PESO = 1"
                     " AND ID_SETOR_OCORRENCIA_DEVOLUCAO = 1"),
            1);
  testsupport::Screenshot(l, "motivo_devolucao");
  // Saved as a weight loss: the box is read-only; deactivating takes it out of the list.
  ASSERT_TRUE(l.Q_MotivoDevolucao->Locate("DESCRICAO", rtl::Variant("PRODUTO VENCIDO")));
  dialogos.Modal("F_MotivoDevolucaoDetalhe", [&](vcl::TForm& f) {
    auto& d = static_cast<TF_MotivoDevolucaoDetalhe&>(f);
    EXPECT_TRUE(d.ckbQuebraPeso->ReadOnly());
    vcl::UserClick(d.ckbQuebraPeso);
    EXPECT_EQ(l.Q_MotivoDevolucao->FieldByName("QUEBRA_PESO")->AsInteger(), 1);
    vcl::UserClick(d.ckbAtivo);
    vcl::UserClick(d.B_Grava);
    vcl::UserClick(d.B_Sair);
  });
  vcl::UserClick(l.B_Altera);
  EXPECT_EQ(Descricoes(), (std::vector<std::string>{"AVARIA NO TRANSPORTE", "QUEBRA DE PESO"}));
  l.rdgAtivos->UserSelect(1);
  EXPECT_EQ(Descricoes(), std::vector<std::string>{"PRODUTO VENCIDO"});
  // An ordinary reason keeps its box free.
  l.rdgAtivos->UserSelect(0);
  ASSERT_TRUE(l.Q_MotivoDevolucao->Locate("DESCRICAO", rtl::Variant("AVARIA NO TRANSPORTE")));
  dialogos.Modal("F_MotivoDevolucaoDetalhe", [&](vcl::TForm& f) {
    EXPECT_FALSE(static_cast<TF_MotivoDevolucaoDetalhe&>(f).ckbQuebraPeso->ReadOnly());
    vcl::UserClick(static_cast<TF_MotivoDevolucaoDetalhe&>(f).B_Sair);
  });
  vcl::UserClick(l.B_Altera);
  EXPECT_TRUE(db().InTransaction());  // nothing of the return was committed
  EXPECT_TRUE(erros.empty());
}

TEST_F(MotivoDevolucao, MotivoIncluidoDuranteADevolucaoDesfeitaNaoFica) {
  // Inside the return's transaction the reason is one step of it.
  Lista();
  NovoMotivo("EMBALAGEM VIOLADA", false);
  EXPECT_TRUE(db().InTransaction());
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.MOTIVO_DEVOLUCAO_VENDA"
                     " WHERE DESCRICAO = 'EMBALAGEM VIOLADA'"),
            1);
  lista.reset();
  db().Rollback();
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.MOTIVO_DEVOLUCAO_VENDA"
                     " WHERE DESCRICAO = 'EMBALAGEM VIOLADA'"),
            0);
  // Opened on its own, the register commits its reason.
  Lista();
  NovoMotivo("CLIENTE FECHADO", false);
  EXPECT_FALSE(db().InTransaction());
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.MOTIVO_DEVOLUCAO_VENDA"
                     " WHERE DESCRICAO = 'CLIENTE FECHADO'"),
            1);
  // ... and deletes it the same way.
  ASSERT_TRUE(lista->Q_MotivoDevolucao->Locate("DESCRICAO", rtl::Variant("CLIENTE FECHADO")));
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
  vcl::UserClick(lista->B_Exclui);
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.MOTIVO_DEVOLUCAO_VENDA"
                     " WHERE DESCRICAO = 'CLIENTE FECHADO'"),
            0);
  EXPECT_TRUE(erros.empty());
}

}  // namespace
