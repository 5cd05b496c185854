// A supplier's document that is not as its issuer signed it, or whose access key fails its check
// digit, is refused on the clerk's ways into the import (the host's menu with a file picked,
// "&Gerar Nota Entrada" on an addressed document) with its reason, and no note is written; the
// same document as signed opens in the window.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "inbound/import/AberturaImportacaoXml.h"
#include "tests/inbound/intake/GeracaoNotaEntradaFixture.h"

namespace {

using vcl::DialogKind;

constexpr const char* kAlterado =
    "O XML foi alterado depois de assinado: a assinatura digital do documento não confere. "
    "Nada foi gravado.";
constexpr const char* kSemAssinatura =
    "O XML não traz a assinatura digital do emitente, que todo documento autorizado traz. Nada "
    "foi gravado.";

std::string TrocaTodas(std::string s, const std::string& de, const std::string& para) {
  std::size_t achados = 0;
  for (std::size_t p = s.find(de); p != std::string::npos; p = s.find(de, p + para.size())) {
    s.replace(p, de.size(), para);
    ++achados;
  }
  EXPECT_GT(achados, 0u) << de;
  return s;
}

std::string Entre(const std::string& s, const std::string& inicio, const std::string& fim) {
  const std::size_t i = s.find(inicio);
  const std::size_t f = s.find(fim, i);
  EXPECT_NE(i, std::string::npos) << inicio;
  EXPECT_NE(f, std::string::npos) << fim;
  return s.substr(i, f + fim.size() - i);
}

// The key with its last digit one off.
std::string DigitoErrado(const std::string& chave) {
  return chave.substr(0, 43) + static_cast<char>('0' + (chave[43] - '0' + 1) % 10);
}

class AutenticidadeImportacaoXmlTest : public GeracaoNotaEntradaTest {
 public:
  std::int64_t Notas() { return Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA").AsInteger(); }

  // The clerk picks the file in the host's menu entry; `depois` scripts what comes after.
  void AbrePeloMenu(const std::string& xml, const std::function<void()>& depois) {
    const std::filesystem::path arquivo =
        std::filesystem::temp_directory_path() /
        ("autenticidade-" + std::to_string(::getpid()) + ".xml");
    std::ofstream(arquivo, std::ios::binary | std::ios::trunc) << xml;
    dialogos.AnswerFile(arquivo.string(), 1);
    depois();
    importacaoxml::AbreImportacaoXml(dono.get());
    std::filesystem::remove(arquivo);
  }
};

}  // namespace

TEST_F(AutenticidadeImportacaoXmlTest, ADocumentNotAsItsIssuerSignedItIsRefusedAndNothingIsWritten) {
  hostdb::TCTeXmlDemo frete;
  frete.numero = 72651;
  frete.emissao = Hoje() - 2;
  frete.valorCentavos = 31000;
  struct Caso {
    const char* nome;
    std::string chave;  // the document's key as the addressed row names it
    std::string xml;
    std::string recusa;  // what the clerk is shown
    bool naLista;        // also tried from the intake list
  };
  std::vector<Caso> casos;
  {
    const hostdb::TNFeXmlDemo n = Compra(72601);
    const std::string errada = DigitoErrado(n.Chave());
    casos.push_back({"key with a wrong check digit", errada,
                     hostdb::AssinaDocumentoFornecedorDemo(TrocaTodas(n.Texto(), n.Chave(), errada)),
                     "A chave de acesso " + errada +
                         " do XML é inválida: o dígito verificador não confere. Nada foi gravado.",
                     false});
  }
  {
    const hostdb::TNFeXmlDemo n = Compra(72602);
    const std::string vNF = "<vNF>" + hostdb::DecimalXmlDemo(n.TotalCentavos()) + "</vNF>";
    casos.push_back(
        {"vNF raised under the old signature", n.Chave(),
         TrocaTodas(n.Xml(), vNF, "<vNF>" + hostdb::DecimalXmlDemo(n.TotalCentavos() * 10) + "</vNF>"),
         kAlterado, true});
  }
  {
    // The digest still matches the document; the signature over it does not.
    const hostdb::TNFeXmlDemo n = Compra(72603);
    const std::string xml = n.Xml();
    std::string valor = Entre(xml, "<SignatureValue>", "</SignatureValue>");
    char& c = valor[std::string("<SignatureValue>").size() + 10];
    c = c == 'A' ? 'B' : 'A';
    casos.push_back({"signature value altered", n.Chave(),
                     TrocaTodas(xml, Entre(xml, "<SignatureValue>", "</SignatureValue>"), valor),
                     kAlterado, true});
  }
  {
    // Another document's signature, which verifies over that one, put in this one's place.
    const hostdb::TNFeXmlDemo n = Compra(72604), outra = Compra(72605);
    const std::string xml = n.Xml();
    casos.push_back({"another document's signature", n.Chave(),
                     TrocaTodas(xml, Entre(xml, "<Signature", "</Signature>"),
                                Entre(outra.Xml(), "<Signature", "</Signature>")),
                     kAlterado, true});
  }
  {
    const hostdb::TNFeXmlDemo n = Compra(72606);
    casos.push_back({"no signature", n.Chave(), n.Texto(), kSemAssinatura, true});
  }
  {
    const std::string vTPrest = "<vTPrest>" + hostdb::DecimalXmlDemo(frete.valorCentavos);
    casos.push_back({"CT-e whose value was raised", frete.Chave(),
                     TrocaTodas(frete.Xml(), vTPrest, "<vTPrest>3100.00"), kAlterado, false});
  }

  const std::int64_t notas = Notas();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    AbrePeloMenu(c.xml, [&] { dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.recusa); });
    ASSERT_FALSE(dialogos.Shown().empty());
    EXPECT_EQ(dialogos.Shown().back().kind, DialogKind::MessageDlg);
    EXPECT_EQ(dialogos.Shown().back().text, c.recusa);
    // No window was opened on it.
    for (const auto& d : dialogos.Shown()) EXPECT_NE(d.kind, DialogKind::ShowModal) << d.text;
    dialogos.Clear();
    EXPECT_EQ(Notas(), notas);

    if (!c.naLista) continue;
    kit.sefaz.RecebeNFe(c.chave, "1432600" + c.chave.substr(34, 8), cnpjEmpresa);
    Linha(c.chave, "NFE", c.xml);
    AbreAba();
    Marca(c.chave);
    Gera();
    EXPECT_EQ(Log().back(), "Erro ao importar XML: " + c.recusa + " - Chave de Acesso: " + c.chave);
    EXPECT_TRUE(dialogos.Shown().empty()) << dialogos.Shown().front().text;
    EXPECT_EQ(Notas(), notas);
    lista->Free();
    lista = nullptr;
  }

  // The same documents as their issuers signed them open in the window.
  for (const std::string& xml : {Compra(72601).Xml(), frete.Xml()}) {
    const bool cte = xml.find("<cteProc") != std::string::npos;
    std::string documento;
    AbrePeloMenu(xml, [&] {
      if (!cte) dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, kAdiantamentos);
      Mostra([&](TJanela& j) { documento = j.L_Documento->Caption(); });
    });
    EXPECT_EQ(documento, cte ? "72651" : "72601");
    dialogos.Clear();
  }
  EXPECT_EQ(Notas(), notas);
}
