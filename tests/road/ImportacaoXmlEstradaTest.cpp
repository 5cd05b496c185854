// The inbound road of a supplier's documents on the demo as the host has it (the demo, its kit
// configuration and the tax authority the run command starts, the supplier's open advances
// declined): the clerk, with the intake list open, books a supplier's NF-e fetched by its key
// and then the carrier's CT-e of its freight through the import window; each note is closed,
// the NF-e confirmed to the demo's tax authority, and the inbound invariants hold. The same key
// again is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "hostdb/demo/inbound/DemoXmlImportacao.h"
#include "tests/inbound/import/GravacaoImportacaoFixture.h"
#include "tests/road/InvariantesEntrada.h"
#include "tests/support/ChamadorImportacaoXml.h"

namespace {

using vcl::DialogKind;

constexpr const char* kChaveDuplicada =
    "Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema";

class ImportacaoXmlEstrada : public GravacaoImportacaoTest {
 protected:
  ImportacaoXmlEstrada() : GravacaoImportacaoTest(true) {
    compra.numero = 71201;
    compra.emissao = Hoje() - 2;
    compra.itens = {{"5001", "", "EMBALAGEM PLASTICA A VACUO 30X40", "UN", 300, 125},
                    {"5003", "", "FACA DE DESOSSA 6 POL.", "UN", 12, 4590}};
    const std::int64_t total = compra.TotalCentavos();
    compra.dups = {{"001", Hoje() + 28, total / 2}, {"002", Hoje() + 58, total - total / 2}};
    frete.numero = 71251;
    frete.emissao = Hoje() - 1;
    frete.valorCentavos = 36000;
    frete.chavesNFe = {compra.Chave()};
    // The supplier's and the carrier's files saved beside the demo database, where the demo's
    // tax authority holds them as issued.
    std::ofstream(demo->Arquivo("nfe-71201.xml"), std::ios::binary) << compra.Xml();
    std::ofstream(demo->Arquivo("cte-71251.xml"), std::ios::binary) << frete.Xml();
  }

  // The clerk's work in the window: date, category, materials, "&Importar".
  void Completa(TJanela& j, std::int64_t categoria) {
    DataECategoria(j, Hoje(), categoria);
    DigitaMateriais(j, {{"5001", 5001}, {"5003", 5003}, {"", 5002}});
  }
  // The booking that ends well: its words of success, then the booked note in its window.
  void Sucesso(std::int64_t numero) {
    dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                    "Documento " + std::to_string(numero) + " - Dados Importados com sucesso.");
    DetalheAoFim();
  }
  testsupport::TChamadaImportacao ImportaCompra() {
    return testsupport::ImportaNFePorChave(dono.get(), compra.Xml(), 1, compra.Chave());
  }
  std::string Situacao(std::int64_t nota) {
    return Texto("SELECT SITUACAO FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                 {{"N", nota}});
  }

  hostdb::TNFeXmlDemo compra;
  hostdb::TCTeXmlDemo frete;
};

TEST_F(ImportacaoXmlEstrada, ASupplierNFeAndItsFreightCTeAreBookedClosedAndConfirmed) {
  Abre();
  // The supplier's open advances offered first: "Não" keeps the document's due dates.
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, kAdiantamentos);
  Mostra([&](TJanela& j) {
    Completa(j, hostdb::kCategoriaCompraDemo);
    testsupport::Screenshot(j, "Estrada_ImportacaoXml_NFe");
    Sucesso(compra.numero);
    Importa(j);
  });
  EXPECT_TRUE(ImportaCompra().mostrada);
  ASSERT_TRUE(erros.empty()) << erros.front();
  const std::int64_t nfe = NotaDaChave(compra.Chave());
  ASSERT_NE(nfe, 0);
  EXPECT_EQ(Situacao(nfe), "F");
  EXPECT_EQ(Numeros(), std::vector<std::int64_t>{compra.numero});
  EXPECT_EQ(Titulos(nfe),
            (std::vector<std::string>{
                "71201-1|" + hostdb::DecimalXmlDemo(compra.dups[0].valorCentavos) + "|" +
                    rtl::FormatDateTime("dd/mm/yyyy", compra.dups[0].vencimento),
                "71201-2|" + hostdb::DecimalXmlDemo(compra.dups[1].valorCentavos) + "|" +
                    rtl::FormatDateTime("dd/mm/yyyy", compra.dups[1].vencimento)}));
  // The recipient confirmed the NF-e once, and the history says so.
  EXPECT_EQ(demo->Sefaz().Manifestacoes(compra.Chave()), std::vector<std::string>{"210200"});
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_NFE.HISTORICO_MANIFESTO WHERE CHAVE_ACESSO = :C"
                  " AND EVENTO = '1'",
                  {{"C", compra.Chave()}}),
            "1");

  // The carrier's CT-e of that freight, now that the NF-e it refers to is closed.
  dialogos.Clear();
  Mostra([&](TJanela& j) {
    Completa(j, hostdb::kCategoriaFreteDemo);
    testsupport::Screenshot(j, "Estrada_ImportacaoXml_CTe");
    Sucesso(frete.numero);
    Importa(j);
  });
  EXPECT_TRUE(testsupport::ImportaCTeArquivo(dono.get(), frete.Xml(), 1).mostrada);
  ASSERT_TRUE(erros.empty()) << erros.front();
  const std::int64_t cte = NotaDaChave(frete.Chave());
  ASSERT_NE(cte, 0);
  EXPECT_EQ(Texto("SELECT TIPO_FRETE FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                  {{"N", cte}}),
            "C");
  EXPECT_EQ(Dinheiro("SELECT VALOR_TOTAL FROM ZELTA_MAT.NOTA_ENTRADA"
                     " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                     cte),
            "360.00");
  // A CT-e is never confirmed as a recipient's NF-e.
  EXPECT_TRUE(demo->Sefaz().Manifestacoes(frete.Chave()).empty());
  // The intake list was left on the booked note.
  EXPECT_EQ(Numeros(), std::vector<std::int64_t>{frete.numero});

  // The same NF-e again is refused by its caller, nothing booked twice.
  dialogos.Clear();
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, kChaveDuplicada);
  EXPECT_FALSE(ImportaCompra().mostrada);
  estrada::VerificaInvariantesEntrada(db(), {nfe, cte});
}

// The invariant that catches a document booked twice: the same key twice for one company breaks
// it, the same key for two companies does not (rows of the test's own, broken on purpose).
TEST_F(ImportacaoXmlEstrada, AKeyBookedTwiceForACompanyBreaksTheInvariants) {
  const std::string chave = compra.Chave();
  auto insere = [&](std::int64_t nota, int empresa) {
    Exec("INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
         " NOTA_ENTRADA, CHAVE_ACESSO_NFE, SITUACAO) VALUES (:S, :E, 71201, :C, 'A')",
         {{"S", nota}, {"E", empresa}, {"C", chave}});
  };
  insere(7120101, 1);
  insere(7120102, 4);
  EXPECT_EQ(estrada::QuebrasInvariantesEntrada(db(), {}), std::vector<std::string>{});
  insere(7120103, 1);
  EXPECT_EQ(estrada::QuebrasInvariantesEntrada(db(), {}),
            std::vector<std::string>{"company 1: access key " + chave + " on 2 inbound notes"});
}

}  // namespace
