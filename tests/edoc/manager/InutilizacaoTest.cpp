// Voiding skipped NF-e, NFS-e and CT-e numbers through the fake document-manager server: the
// entry checks, what the authority's answer records, the refusals that record nothing, the
// lists of voided ranges and the CT-e service's deactivation.
#include <gtest/gtest.h>

#include <functional>

#include "edoc/manager/U_Inutilizacao_CTe.h"
#include "edoc/manager/U_Inutilizacao_eDoc.h"
#include "edoc/manager/U_eDoc.h"
#include "tests/edoc/EdocFixture.h"

using namespace vcl;

namespace {

constexpr const char* kMotivo = "Numeracao pulada";  // 16 characters
constexpr const char* kAceita = "135240000001111|102|Inutilizacao de numero homologado";

class InutilizacaoTest : public EdocTest {
 protected:
  struct TEntrada {
    std::string serie = "1", inicial = "5", final = "5", motivo = kMotivo;
  };
  static void Preenche(TF_Inutilizacao_eDoc& d, const TEntrada& e) {
    vcl::UserReplaceText(d.edtSerie, e.serie);
    vcl::UserReplaceText(d.edtFaixaInicial, e.inicial);
    vcl::UserReplaceText(d.edtFaixaFinal, e.final);
    vcl::UserReplaceText(d.edtMotivo, e.motivo);
  }
  // The NF-e voiding opened from the manager window's NF-e tab; `passo` acts in it.
  void NaInutilizacaoNFe(const std::function<void(TF_Inutilizacao_eDoc&)>& passo) {
    auto* j = Janela();
    dialogos.Modal("F_eDoc", [&, j](TForm& f) {
      dialogos.Modal("F_Inutilizacao_eDoc", [&](TForm& d) {
        passo(static_cast<TF_Inutilizacao_eDoc&>(d));
        d.Close();
      });
      UserClick(j->btnInutiliza);
      Fecha(f);
    });
    j->gerenciarNFe(static_cast<int>(PrimeiraNota()));
  }
  void Inutiliza(TF_Inutilizacao_eDoc& d, const std::vector<std::string>& mensagens) {
    dialogos.Expect(DialogKind::MessageDlg, mrYes,
                    "Deseja realmente Inutilizar essa faixa de numeração?");
    for (const std::string& m : mensagens) dialogos.Expect(DialogKind::MessageDlg, mrOk, m);
    UserClick(d.B_Grava);
  }
  std::int64_t Registradas(const char* tabela = "ZELTA_MAT.INUTILIZACAO_NFE") {
    return Scalar(std::string("SELECT COUNT(*) FROM ") + tabela).AsInteger();
  }
};

TEST_F(InutilizacaoTest, EachEntryIsCheckedBeforeAnyRequest) {
  struct Caso {
    TEntrada entrada;
    const char* mensagem;
  };
  const Caso casos[] = {
      {{"1", "", "5", kMotivo}, "O Campo faixa inicial deve ser preenchido!"},
      {{"1", "5", "", kMotivo}, "O Campo faixa final deve ser preenchido!"},
      {{"", "5", "5", kMotivo}, "O Campo Série deve ser preenchido!"},
      {{"1", "7", "5", kMotivo}, "O campo faixa inicial não pode ser maior que o campo faixa final!"},
      {{"1", "5", "5", "Numeros pulado"}, "O Campo motivo deve ser preenchido e ter mais de 15"},
  };
  NaInutilizacaoNFe([&](TF_Inutilizacao_eDoc& d) {
    testsupport::Screenshot(d, "edoc_inutilizacao_nfe");
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.mensagem);
      Preenche(d, c.entrada);
      Inutiliza(d, {c.mensagem});
    }
  });
  EXPECT_TRUE(manager.Pedidos("nfe/inutiliza").empty());
  EXPECT_EQ(Registradas(), 0);
}

TEST_F(InutilizacaoTest, AnAcceptedRangeIsRecordedWithItsProtocol) {
  struct Caso {
    const char* resposta;
    const char* protocolo;
    const char* mostrado;
  };
  const Caso casos[] = {
      {kAceita, "135240000001111", "102 Inutilizacao de numero homologado"},
      {"135240000001112|102|102, Inutilizacao de numero homologado", "135240000001112",
       " Inutilizacao de numero homologado"},
  };
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.resposta);
    manager.Responde("nfe/inutiliza", c.resposta);
    NaInutilizacaoNFe([&](TF_Inutilizacao_eDoc& d) {
      Preenche(d, {"1", "5", "5", "Numeracao pulad."});  // exactly 15 characters pass
      Inutiliza(d, {c.mostrado});
      EXPECT_EQ(d.Protocolo(), c.protocolo);
      EXPECT_EQ(d.grdInutilizacoes->RowCount(), ++n);
      EXPECT_TRUE(d.edtFaixaInicial->Text().empty());
    });
    EXPECT_EQ(Scalar("SELECT NUMERO_PROTOCOLO || ':' || NUMERO_INICIAL || '-' || NUMERO_FINAL ||"
                     " ':' || SERIE || ':' || INDICADOR_OPERACAO || ':' || CODIGO_EMPRESA || ':' ||"
                     " USUARIO_CRIACAO FROM ZELTA_MAT.INUTILIZACAO_NFE WHERE NUMERO_PROTOCOLO = :P",
                     {{"P", c.protocolo}})
                  .AsString(),
              std::string(c.protocolo) + ":5-5:1:1:1:MSILVA");
  }
  const auto pedidos = manager.Pedidos("nfe/inutiliza");
  ASSERT_EQ(pedidos.size(), 2u);
  const std::vector<std::string> nomes = {"Grupo", "CNPJ",  "Ano",          "Serie",
                                          "NFIni", "NFFin", "Justificativa"};
  ASSERT_EQ(pedidos[0].Formulario.size(), nomes.size());
  for (size_t i = 0; i < nomes.size(); ++i) EXPECT_EQ(pedidos[0].Formulario[i].first, nomes[i]);
  EXPECT_EQ(pedidos[0].Campo("CNPJ"), "87412356000110");
  EXPECT_EQ(pedidos[0].Campo("NFIni"), "5");
  EXPECT_EQ(pedidos[0].Campo("Ano"),
            std::to_string(std::stoi(rtl::FormatDateTime("yy", host_.Clock()))));
  // The credentials go in the cookie only, never into the log.
  EXPECT_EQ(pedidos[0].Cookie, CookieDemo());
  EXPECT_EQ(logRede.find(testsupport::kDemoEdocPassword), std::string::npos);
}

TEST_F(InutilizacaoTest, ARefusalRecordsNothing) {
  const char* respostas[] = {
      "0|102|Rejeicao, Duplicidade de evento, faixa ja inutilizada",
      "0|102|rejeicao, Duplicidade de evento, faixa ja inutilizada",
      "EXCEPTION|EspdManException,Falha, faixa ja inutilizada",
      "135240000001111|215|Falha no schema, campo Serie, faixa ja inutilizada",
  };
  for (const char* r : respostas) {
    SCOPED_TRACE(r);
    manager.Responde("nfe/inutiliza", r);
    NaInutilizacaoNFe([&](TF_Inutilizacao_eDoc& d) {
      Preenche(d, {});
      Inutiliza(d, {"Problemas ao inutilizar faixa de numeração!\r faixa ja inutilizada"});
      EXPECT_EQ(d.edtFaixaInicial->Text(), "5");  // kept for a correction
    });
  }
  EXPECT_EQ(Registradas(), 0);
}

// A server that does not know the voiding route: the clerk reads what failed in Portuguese,
// never the HTTP status line, and nothing is recorded.
TEST_F(InutilizacaoTest, AServerWithoutTheVoidingRouteIsNamedInPortuguese) {
  NaInutilizacaoNFe([&](TF_Inutilizacao_eDoc& d) {
    Preenche(d, {});
    Inutiliza(d, {"Problemas ao inutilizar faixa de numeração!\rO Manager eDoc não atendeu a "
                  "inutilização de numeração da NF-e: respondeu com o código 404 (serviço não "
                  "encontrado no servidor)."});
  });
  EXPECT_EQ(Registradas(), 0);
}

TEST_F(InutilizacaoTest, TheNFSeDialogListsOnlyTheCompanysNFSeSeries) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET SERIE_NFSE = '900' WHERE CODIGO_EMPRESA = 1");
  for (const char* serie : {"1", "900"})
    Exec("INSERT INTO ZELTA_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL,"
         " NUMERO_FINAL, CODIGO_EMPRESA, NUMERO_PROTOCOLO, INDICADOR_OPERACAO, DATA_CRIACAO)"
         " VALUES (ZELTA_MAT.SQ_INUTILIZACAO_NFE.NEXTVAL, :S, 1, 2, 1, '1352', 1, SYSDATE)",
         {{"S", serie}});
  // Without a protocol a row is never listed.
  Exec("INSERT INTO ZELTA_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL,"
       " NUMERO_FINAL, CODIGO_EMPRESA) VALUES (ZELTA_MAT.SQ_INUTILIZACAO_NFE.NEXTVAL, '900', 3, 4, 1)");
  manager.Responde("nfse/inutiliza", kAceita);
  std::unique_ptr<TF_Inutilizacao_eDoc> d(vcl::Create<TF_Inutilizacao_eDoc>(nullptr));
  d->setarTipoInutilizacao(1);
  dialogos.Modal("F_Inutilizacao_eDoc", [&](TForm&) {
    EXPECT_EQ(d->grdInutilizacoes->RowCount(), 1);
    EXPECT_EQ(d->grdInutilizacoes->CellText(0, 0), "900");
    Preenche(*d, {"900", "7", "9", kMotivo});
    Inutiliza(*d, {"102 Inutilizacao de numero homologado"});
    EXPECT_EQ(d->grdInutilizacoes->RowCount(), 2);
    d->Close();
  });
  d->ShowModal();
  ASSERT_EQ(manager.Pedidos("nfse/inutiliza").size(), 1u);
  EXPECT_EQ(manager.Pedidos("nfse/inutiliza")[0].Campo("NFFin"), "9");
  // The NF-e dialog lists both series.
  NaInutilizacaoNFe([&](TF_Inutilizacao_eDoc& n) { EXPECT_EQ(n.grdInutilizacoes->RowCount(), 3); });
}

TEST_F(InutilizacaoTest, ACompanyNotUsingTheManagerIsNamedAndNothingIsSent) {
  Exec("UPDATE ZELTA_NFE.PARAMETROS SET MENSAGEIRO = 'K' WHERE CODIGO_EMPRESA = 1");
  NaInutilizacaoNFe([&](TF_Inutilizacao_eDoc& d) {
    Preenche(d, {});
    Inutiliza(d, {"(mensageiro \"K\") ainda não está disponível"});
  });
  EXPECT_TRUE(manager.Pedidos().empty() || manager.Pedidos("nfe/inutiliza").empty());
  EXPECT_EQ(Registradas(), 0);
}

TEST_F(InutilizacaoTest, PendingWorkOfTheSessionStopsTheVoidingBeforeItsRequest) {
  manager.Responde("nfe/inutiliza", kAceita);
  NaInutilizacaoNFe([&](TF_Inutilizacao_eDoc& d) {
    db().StartTransaction();
    Exec("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (77, 1)");
    Preenche(d, {});
    Inutiliza(d, {"Existem alterações ainda não gravadas nesta sessão"});
    EXPECT_TRUE(db().InTransaction());
    db().Rollback();
  });
  EXPECT_EQ(NaChave(77), 0);
  EXPECT_TRUE(manager.Pedidos("nfe/inutiliza").empty());
  EXPECT_EQ(Registradas(), 0);
}

class InutilizacaoCTeTest : public InutilizacaoTest {
 protected:
  InutilizacaoCTeTest() {
    // The company's own carrier, and another one.
    for (auto [id, codigo, cnpj] : {std::tuple{990001, 9901, "87412356000110"},
                                    std::tuple{990002, 9902, "11222333000181"}}) {
      Exec("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ)"
           " VALUES (:I, :C, :N, :D)",
           {{"I", id}, {"C", codigo}, {"N", "Transportes " + std::to_string(codigo)}, {"D", cnpj}});
      Exec("INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL,"
           " ID_ENTIDADE, GERAR_CONHECIMENTO_TRANSPORTE) VALUES (:I, 'Transportes', :I, 1)",
           {{"I", id}});
    }
  }
  void Preenche(TF_Inutilizacao_CTe& d) {
    vcl::UserReplaceText(d.edtSerie, "2");
    vcl::UserReplaceText(d.edtFaixaInicial, "10");
    vcl::UserReplaceText(d.edtFaixaFinal, "12");
    vcl::UserReplaceText(d.edtMotivo, kMotivo);
  }
  void NoDialogo(const std::function<void(TF_Inutilizacao_CTe&)>& passo, double emitente = 0) {
    std::unique_ptr<TF_Inutilizacao_CTe> d(vcl::Create<TF_Inutilizacao_CTe>(nullptr));
    d->fncSetEmitente(emitente);
    dialogos.Modal("F_Inutilizacao_CTe", [&](TForm&) {
      passo(*d);
      d->Close();
    });
    d->ShowModal();
  }
};

TEST_F(InutilizacaoCTeTest, TheCompanysCarrierIsPresetAndTheRangeRecordedWithoutTheCode) {
  manager.Responde("cte/inutiliza", "135240000002222|102|Inutilizacao de numero homologado");
  NoDialogo([&](TF_Inutilizacao_CTe& d) {
    EXPECT_EQ(d.edtEmitente->Text(), "9901");
    EXPECT_EQ(d.lblNomeEmitente->Caption(), "Transportes 9901");
    testsupport::Screenshot(d, "edoc_inutilizacao_cte");
    Preenche(d);
    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja realmente Inutilizar");
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "Inutilizacao de numero homologado");
    UserClick(d.B_Grava);
    EXPECT_EQ(d.Retorno(), "Inutilizacao de numero homologado");
    EXPECT_EQ(d.grdInutilizacoes->RowCount(), 1);
    EXPECT_TRUE(d.edtSerie->Text().empty());
  });
  EXPECT_EQ(Scalar("SELECT NUMERO_PROTOCOLO || ':' || ID_ENTIDADE_EMIT || ':' || CODIGO_EMPRESA ||"
                   " ':' || NUMERO_INICIAL || '-' || NUMERO_FINAL FROM ZELTA_FIS.CTE_INUTILIZACAO")
                .AsString(),
            "135240000002222:990001:1:10-12");
  const auto pedidos = manager.Pedidos("cte/inutiliza");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].Campo("cnpj"), "87412356000110");
  EXPECT_EQ(pedidos[0].Campo("CTIni"), "10");
  EXPECT_NE(pedidos[0].Campo("arquivo").find("CTFin=12\r\nJustificativa=Numeracao pulada\r\n"),
            std::string::npos);
}

TEST_F(InutilizacaoCTeTest, WithoutTheManagerTheDeactivationIsShownBeforeAnyRequest) {
  Exec("UPDATE ZELTA_NFE.PARAMETROS SET MENSAGEIRO = 'K' WHERE CODIGO_EMPRESA = 1");
  NoDialogo(
      [&](TF_Inutilizacao_CTe& d) {
        EXPECT_EQ(d.edtEmitente->Text(), "9902");  // the preset emitter wins
        Preenche(d);
        dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja realmente Inutilizar");
        dialogos.Expect(DialogKind::MessageDlg, mrOk,
                        "o serviço de Inutilização de CT-e será desativado pela SEFAZ conforme "
                        "Norma Técnica 2023.001");
        UserClick(d.B_Grava);
        // No emitter: refused first.
        vcl::UserReplaceText(d.edtEmitente, "4444");
        UserKey(d.edtEmitente, VK_TAB);
        EXPECT_TRUE(d.lblNomeEmitente->Caption().empty());
        dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja realmente Inutilizar");
        dialogos.Expect(DialogKind::MessageDlg, mrOk, "O Emitente deve ser preenchido!");
        UserClick(d.B_Grava);
      },
      9902);
  EXPECT_TRUE(manager.Pedidos("cte/inutiliza").empty());
  EXPECT_EQ(Registradas("ZELTA_FIS.CTE_INUTILIZACAO"), 0);
}

}  // namespace
