// The weight check the billing run opens for a load whose weighing diverges, and its release:
// the login, the employee's right, the justification written on every load of the weighing and
// the mail to the employee's superiors through the fake SMTP server.
#include <gtest/gtest.h>

#include "billing/detail/U_PesagemJustificativaDivergenciaCarregamento.h"
#include "billing/detail/U_VerificaPeso.h"
#include "billing/detail/VerificaPeso.h"
#include "frame/routines/Mensagens.h"
#include "frame/forms/U_Verifica_Senha.h"
#include "tests/billing/FaturamentoFixture.h"
#include "tests/support/FakeSmtpServer.h"
#include "platform/net/Base64.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

constexpr std::int64_t kClienteRetira = 13;  // ready, shares the truck's weighing below
constexpr std::int64_t kLiberado = 14;       // ready
constexpr const char* kConfirma = "Confirma a geração do Faturamento ?";
constexpr const char* kConcluido = "Processamento Concluído!";
constexpr const char* kSemDireito = "Usuário sem permissão para Liberar Divergência de Peso!";
constexpr const char* kCurta = "A justificativa deverá conter pelo menos 10 (Dez) caracteres!";

// The subject as the reader shows it: the encoded words of the header joined and decoded.
std::string Assunto(const testsupport::TRecordedMail& m) {
  std::string h = m.Header("Subject"), texto;
  for (size_t i = h.find("=?UTF-8?B?"); i != std::string::npos; i = h.find("=?UTF-8?B?", i)) {
    size_t fim = h.find("?=", i + 10);
    texto += net::Base64Decode(h.substr(i + 10, fim - i - 10));
    i = fim + 2;
  }
  return texto.empty() ? h : texto;
}

// The plain-text part, quoted-printable undone.
std::string Corpo(const testsupport::TRecordedMail& m) {
  const std::string marca = "quoted-printable\r\n\r\n";
  size_t i = m.Data.find(marca);
  if (i == std::string::npos) return "";
  std::string qp = m.Data.substr(i + marca.size(), m.Data.find("\r\n--", i) - i - marca.size());
  std::string texto;
  for (size_t k = 0; k < qp.size(); ++k) {
    if (qp[k] != '=') {
      texto += qp[k];
    } else if (qp.compare(k + 1, 2, "\r\n") == 0) {
      k += 2;  // soft break
    } else {
      texto += static_cast<char>(std::stoi(qp.substr(k + 1, 2), nullptr, 16));
      k += 2;
    }
  }
  return texto;
}

class VerificaPeso : public FaturamentoTest {
 protected:
  VerificaPeso() : mensagens_(MostraMensagensEmDialogos()) {
    RegistraVerificaPesoPadrao();
    // Loads 13 and 14 left on one truck weighed 200 kg heavier than what they shipped.
    for (std::int64_t r : {kClienteRetira, kLiberado})
      Exec("UPDATE ZELTA_VEN.ROMANEIO SET ID_PESAGEM = 31 WHERE SEQUENCIAL_ROMANEIO = :R",
           {{"R", r}});
    Exec(
        "INSERT INTO ZELTA_PEC.PESAGEM (ID_PESAGEM, CODIGO_EMPRESA, PLACA, TARA, DATA_TARA,"
        " DATA_CRIACAO, PESO_BRUTO, DATA_PESO_BRUTO, PESO_LIQUIDO)"
        " VALUES (31, 1, 'IUB2D48', 5000, :T, :T, 0, :T, 0)",
        {{"T", hoje + 7.0 / 24}});
  }
  ~VerificaPeso() override {
    RegistraVerificaPeso({});
    SetMostraMensagem(mensagens_);
  }
  // The net weighing set `acima` kg above the gross weight the weighing's loads shipped.
  void Diverge(double acima) {
    Abre();
    PeriodoDoDia(0);
    janela->Q_PesoRomaneios->Close();
    janela->Q_PesoRomaneios->ParamByName("ID_PESAGEM")->SetAsInteger(31);
    janela->Q_PesoRomaneios->Open();
    expedido = janela->Q_PesoRomaneios->FieldByName("PESO_TOTAL_EXPEDIDO")->AsFloat();
    janela->Q_PesoRomaneios->Close();
    Exec(
        "UPDATE ZELTA_PEC.PESAGEM SET PESO_LIQUIDO = :L, PESO_BRUTO = :L + 5000"
        " WHERE ID_PESAGEM = 31",
        {{"L", expedido + acima}});
  }
  void CorreioDaEmpresa(int porta) {
    Exec(
        "UPDATE ZELTA_FIS.EMPRESA SET SMTP = '127.0.0.1', POP3 = 110, PORTA = :P,"
        " MAIL_FATURAMENTO_SAIDA = 'faturamento@valetaquari.com.br',"
        " SENHA_FATURAMENTO = 'Segredo#55', UTILIZA_AUTENTICACAO_SERVIDOR = 1,"
        " POSSUI_CONEXAO_SEGURA_SSL = 0 WHERE CODIGO_EMPRESA = 1",
        {{"P", porta}});
  }
  // ZELTA and RSOUZA answer for MSILVA, each with a release address.
  void Superiores() {
    for (const char* chefe : {"ZELTA", "RSOUZA"}) {
      Exec(
          "INSERT INTO ZELTA_RH.FUNCIONARIO_SUBORDINADO (CODIGO_FUNCIONARIO, CODIGO_SUBORDINADO)"
          " SELECT S.CODIGO_FUNCIONARIO, F.CODIGO_FUNCIONARIO FROM ZELTA_RH.FUNCIONARIO S,"
          " ZELTA_RH.FUNCIONARIO F WHERE S.USERNAME = :S AND F.USERNAME = 'MSILVA'",
          {{"S", std::string(chefe)}});
      Exec(
          "INSERT INTO ZELTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)"
          " SELECT ZELTA_VEN.SQ_ENTIDADE_EMAIL.NEXTVAL, ID_ENTIDADE, 'PE', :E"
          " FROM ZELTA_RH.FUNCIONARIO WHERE USERNAME = :S",
          {{"S", std::string(chefe)}, {"E", rtl::LowerCase(chefe) + "@valetaquari.com.br"}});
    }
  }
  // The login as `usuario`; an empty password gives up.
  void Login(const std::string& usuario, const std::string& senha) {
    dialogos.Modal("F_Verifica_Senha", [usuario, senha](vcl::TForm& form) {
      auto& f = dynamic_cast<TF_Verifica_Senha&>(form);
      if (senha.empty()) {
        vcl::UserClick(f.B_Cancela);
        return;
      }
      vcl::UserKey(f.Usuario, 'A', vcl::ssCtrl);  // over the user the dialog proposes
      f.Usuario->UserType(usuario);
      f.Senha->UserType(senha);
      vcl::UserClick(f.B_OK);
      if (f.ModalResult() == vcl::mrNone) vcl::UserClick(f.B_Cancela);  // refused: gives up
    });
  }
  std::string Liberada(std::int64_t romaneio) {
    return Texto(
        "SELECT NVL(USUARIO_LIBERACAO_PESO, '-') || '|' || NVL(JUSTIFICATIVA_LIBERACAO_PESO, '-')"
        " || '|' || NVL2(DATA_LIBERACAO_PESO, 'data', '-') FROM ZELTA_VEN.ROMANEIO"
        " WHERE SEQUENCIAL_ROMANEIO = :R",
        {{"R", romaneio}});
  }
  // Clicks "Faturar" for the ticked load.
  void Fatura(std::int64_t romaneio) {
    Marca(romaneio);
    vcl::UserClick(janela->b_faturar);
  }
  void Confirma() {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, kConfirma);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, kConcluido);
  }
  // The justification typed and saved in the dialog (already shown).
  static void Justifica(vcl::TForm& form, const std::string& texto) {
    auto& j = dynamic_cast<TF_PesagemJustificativaDivergenciaCarregamento&>(form);
    vcl::UserReplaceText(j.memoJustificativa, texto);
    vcl::UserClick(j.btnGravar);
  }

  // The window's height before its first show, both difference boxes in it.
  static int AlturaInicial() {
    auto* v = vcl::Create<TF_VerificaPeso>(nullptr);
    int altura = v->Height();
    v->Free();
    return altura;
  }

  TMostraMensagem mensagens_;
  double expedido = 0;
};

TEST_F(VerificaPeso, AReleaseMarksEveryLoadOfTheWeighingAndMailsBothSuperiors) {
  testsupport::FakeSmtpServer smtp;
  smtp.RequireLogin("faturamento@valetaquari.com.br", "Segredo#55");
  CorreioDaEmpresa(smtp.Port());
  Superiores();
  Diverge(200);
  const std::string justificativa = "  Balança da portaria descalibrada  ";
  dialogos.Modal("F_VerificaPeso", [](vcl::TForm& form) {
    auto& v = dynamic_cast<TF_VerificaPeso&>(form);
    EXPECT_EQ(v.Caption(), "Verificação de Pesos");
    EXPECT_EQ(v.lbl_dif_peso_bruto->Caption(), "200,000");
    EXPECT_TRUE(v.gbDiferenca->Visible());
    EXPECT_FALSE(v.gbDiferencaLocalEmbarque->Visible());
    EXPECT_EQ(v.Height(), AlturaInicial() - v.gbDiferencaLocalEmbarque->Height() - 6);
    EXPECT_EQ(v.FindComponent("dbgbRomaneio_ROMANEIO")->Name(), "dbgbRomaneio_ROMANEIO");
    EXPECT_EQ(dynamic_cast<vcl::TDBText*>(v.FindComponent("dbgbRomaneio_ROMANEIO"))
                  ->Caption()
                  .substr(0, 5),
              "14 - ");
    testsupport::Screenshot(v, "F_VerificaPeso");
    vcl::UserClick(v.btnLiberarDivergencia);
  });
  Login("MSILVA", testsupport::kDemoPassword);
  dialogos.Modal("F_PesagemJustificativaDivergenciaCarregamento",
                 [justificativa](vcl::TForm& form) {
                   auto& j = dynamic_cast<TF_PesagemJustificativaDivergenciaCarregamento&>(form);
                   const TDadosJustificativa& d = j.dadosJustificativa;
                   EXPECT_EQ(d.tipo, 'P');
                   EXPECT_EQ(d.idPesagem, 31);
                   EXPECT_NEAR(d.diferenca, 200, 1e-9);
                   EXPECT_EQ(d.usuario, "MSILVA");
                   EXPECT_EQ(j.pnlMensagemSuperior->Caption(),
                             "\"Diferença de peso maior que o limite permitido\"");
                   EXPECT_EQ(j.pnlCol[0]->Caption(), "Pesagem Caminhão");
                   EXPECT_EQ(j.pnlLin[2]->Caption(), "200,000 Kg");
                   // The cells fill their row exactly.
                   int soma = 0;
                   for (auto* c : j.pnlLin) soma += c->Width();
                   EXPECT_EQ(soma, j.pnlValores->Width());
                   Justifica(form, "  123456789  ");  // nine characters once trimmed
                   EXPECT_EQ(j.ModalResult(), vcl::mrNone);
                   vcl::UserReplaceText(j.memoJustificativa, justificativa);
                   testsupport::Screenshot(j, "F_PesagemJustificativaDivergenciaCarregamento");
                   vcl::UserClick(j.btnGravar);
                 });
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, kCurta);
  Confirma();
  Fatura(kLiberado);
  ASSERT_TRUE(erros.empty()) << erros.front();
  // Both loads of the weighing released with the text as typed.
  for (std::int64_t r : {kClienteRetira, kLiberado})
    EXPECT_EQ(Liberada(r), "MSILVA|" + justificativa + "|data") << r;
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 14")
                .AsInteger(),
            1);

  auto mails = smtp.Messages();
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0].AuthUser, "faturamento@valetaquari.com.br");
  EXPECT_EQ(mails[0].Recipients,
            (std::vector<std::string>{"zelta@valetaquari.com.br", "rsouza@valetaquari.com.br"}));
  EXPECT_EQ(Assunto(mails[0]), "Liberação Romaneio 13, 14 com divergência de peso");
  // Lines separated by a carriage return alone; the database's decimal character.
  std::string corpo = Corpo(mails[0]);
  ASSERT_GT(corpo.size(), 22u);
  EXPECT_EQ(corpo.substr(0, 3), "Em ");
  corpo.replace(3, 19, "<data>");
  EXPECT_EQ(corpo,
            "Em <data> o usuário MSILVA, liberou para faturamento o romaneio 13, 14 que "
            "apresenta uma diferença de pesagem no Balanção de     200,000 kg. \r"
            "\r"
            "Peso Balanção:         307 kg \r"
            "Peso Carregamento:     107,100 kg \r"
            "\r"
            "Justificativa da liberação: Balança da portaria descalibrada\r"
            "\r"
            "Para maiores detalhes sobre as diferenças apresentadas, utilizar o  \"Relatório de "
            "Divergências Balanção X Carregamento\"");
  EXPECT_EQ(mails[0].Data.find("Segredo#55"), std::string::npos);

  // The other load of the weighing bills without asking again.
  Confirma();
  Fatura(kClienteRetira);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Liberada(kClienteRetira), "MSILVA|" + justificativa + "|data");
}

// A truck also weighed partially at the box room: the split replaces the single difference and
// the window is shorter by the hidden box.
TEST_F(VerificaPeso, APartialWeighingShowsTheSplitByLoadingPlace) {
  Exec(
      "UPDATE ZELTA_PEC.PESAGEM SET PESO_BRUTO_PARCIAL = 5100, LOCAL_PESAGEM_PARCIAL = 1,"
      " LOCAL_PESAGEM_FINAL = 2 WHERE ID_PESAGEM = 31");
  Diverge(200);
  Exec("UPDATE ZELTA_PEC.PESAGEM SET PESO_BRUTO_PARCIAL = 5100 WHERE ID_PESAGEM = 31");
  int inicial = AlturaInicial();
  dialogos.Modal("F_VerificaPeso", [inicial](vcl::TForm& form) {
    auto& v = dynamic_cast<TF_VerificaPeso&>(form);
    EXPECT_FALSE(v.gbDiferenca->Visible());
    EXPECT_TRUE(v.gbDiferencaLocalEmbarque->Visible());
    EXPECT_EQ(v.gbDiferencaLocalEmbarque->Top(), v.gbDiferenca->Top());
    EXPECT_EQ(v.Height(), inicial - v.gbDiferenca->Height() - 6);
    testsupport::Screenshot(v, "F_VerificaPeso_Parcial");
    vcl::UserClick(v.B_Sair);
  });
  Fatura(kLiberado);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Liberada(kLiberado), "-|-|-");
}

struct CasoLiberacao {
  const char* nome;
  const char* usuario;
  const char* senha;     // empty: the clerk gives up at the login
  bool superiores;       // MSILVA's superiors have addresses
  bool servidor;         // the mail server answers
  bool liberado;         // the load ends released (and billed)
  const char* mensagem;  // shown to the clerk, or nullptr
};

class Liberacao : public VerificaPeso, public ::testing::WithParamInterface<CasoLiberacao> {};

TEST_P(Liberacao, WhatTheClerkSeesAndWhatIsKept) {
  const CasoLiberacao& c = GetParam();
  auto smtp = std::make_unique<testsupport::FakeSmtpServer>();
  CorreioDaEmpresa(smtp->Port());
  if (!c.servidor) smtp.reset();  // nothing listens on that port any more
  if (c.superiores) Superiores();
  Diverge(-300);
  dialogos.Modal("F_VerificaPeso", [](vcl::TForm& form) {
    auto& v = dynamic_cast<TF_VerificaPeso&>(form);
    vcl::UserClick(v.btnLiberarDivergencia);
    if (v.ModalResult() != vcl::mrOk) vcl::UserClick(v.B_Sair);
  });
  Login(c.usuario, c.senha);
  if (std::string(c.senha) == "errada")
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Senha e usuário não combinam !");
  if (c.mensagem && std::string(c.mensagem) == kSemDireito)
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, kSemDireito);
  if (std::string(c.usuario) == "MSILVA" && std::string(c.senha) != "errada" && *c.senha)
    dialogos.Modal("F_PesagemJustificativaDivergenciaCarregamento", [](vcl::TForm& form) {
      Justifica(form, "1234567890");  // ten characters
    });
  if (c.liberado) Confirma();
  Fatura(kLiberado);
  if (c.servidor || !c.liberado) {
    EXPECT_TRUE(erros.empty()) << erros.front();
  } else {
    ASSERT_EQ(erros.size(), 1u);  // the mail error reached the error window
    erros.clear();
  }
  EXPECT_EQ(Liberada(kLiberado), c.liberado ? "MSILVA|1234567890|data" : "-|-|-");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 14")
                .AsInteger(),
            c.liberado ? 1 : 0);
  if (smtp) {
    EXPECT_EQ(smtp->Messages().size(), c.liberado && c.superiores ? 1u : 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    VerificaPeso, Liberacao,
    ::testing::Values(CasoLiberacao{"SemSuperior", "MSILVA", testsupport::kDemoPassword, false,
                                    true, true, nullptr},
                      CasoLiberacao{"ServidorDeCorreioFora", "MSILVA", testsupport::kDemoPassword,
                                    true, false, true, nullptr},
                      CasoLiberacao{"SemDireito", "RSOUZA", testsupport::kDemoPassword, true, true,
                                    false, kSemDireito},
                      CasoLiberacao{"SenhaErrada", "MSILVA", "errada", true, true, false, nullptr},
                      CasoLiberacao{"LoginDesistido", "MSILVA", "", true, true, false, nullptr}),
    [](const ::testing::TestParamInfo<CasoLiberacao>& info) {
      return std::string(info.param.nome);
    });

}  // namespace
