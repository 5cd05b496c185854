// The road of one addressed document, driven through the windows: the supplier's NF-e 4.00 is
// held by the tax authority for company 1 and listed on the tab "Importação XML"; the clerk
// sends the acknowledgement from "Manifestação", "&Gerar Nota Entrada" consults the document,
// downloads it and hands it to the import window, where the clerk gives the date and the
// category and clicks "&Importar"; the booking closes the note in import mode and
// opens it in the detail window. The booked note is worth what the document says, the row leaves
// the tab and the inbound invariants hold.
#include <map>
#include <string>
#include <vector>

#include "inbound/intake/U_Notas_Destinadas_Mde.h"
#include "tests/inbound/intake/GeracaoNotaEntradaFixture.h"
#include "tests/road/InvariantesEntrada.h"

namespace {

using vcl::DialogKind;

class DestinadosEstrada : public GeracaoNotaEntradaTest {
 public:
  // The supplier's purchase of the road, in three instalments.
  hostdb::TNFeXmlDemo Documento() {
    hostdb::TNFeXmlDemo n;
    n.numero = 72901;
    n.emissao = Hoje();
    n.itens = {{"5001", "", "EMBALAGEM PLASTICA A VACUO 30X40", "UN", 300, 125},
               {"5003", "", "FACA DE DESOSSA 6 POL.", "UN", 8, 4590}};
    const std::int64_t total = n.TotalCentavos();
    for (int p = 1; p <= 3; ++p)
      n.dups.push_back(
          {"00" + std::to_string(p), Hoje() + 30 * p, p < 3 ? total / 3 : total - 2 * (total / 3)});
    return n;
  }
  // The tab's "Manifestação" with the acknowledgement chosen and sent.
  void Ciencia() {
    dialogos.Modal("F_Notas_Destinadas_Mde", [](vcl::TForm& f) {
      auto& m = dynamic_cast<TF_Notas_Destinadas_Mde&>(f);
      EXPECT_EQ(m.cbEvento->Text(), "Conhecimento da Operação");
      vcl::UserClick(m.btnEnvia);
    });
    vcl::UserClick(lista->b_mde);
  }
};

TEST_F(DestinadosEstrada, AnAddressedNFeIsManifestedDownloadedBookedAndClosed) {
  const hostdb::TNFeXmlDemo n = Documento();
  const std::string chave = n.Chave();
  kit.sefaz.ArmazenaNFeDestinada(chave, n.Xml(), cnpjEmpresa);
  Linha(chave, "NFE", "");
  AbreAba();
  ASSERT_TRUE(NaLista(chave));

  // (1) The acknowledgement, registered at the authority and in the key's history.
  Marca(chave);
  Ciencia();
  EXPECT_EQ(kit.sefaz.Manifestacoes(chave), std::vector<std::string>{"210210"});
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_NFE.HISTORICO_MANIFESTO"
                  " WHERE CHAVE_ACESSO = :C AND EVENTO = '2'",
                  {{"C", chave}}),
            "1");

  // (2) and (3): the note generated, the document downloaded and booked through the window.
  vcl::UserClick(lista->btnLocaliza);
  Marca(chave);
  const std::map<std::string, std::int64_t> materiais = {{"5001", 5001}, {"5003", 5003}};
  bool mostrada = false;
  Mostra([&](TJanela& j) {
    mostrada = true;
    EXPECT_EQ(j.nChaveAcesso, chave);
    DataECategoria(j, Hoje(), hostdb::kCategoriaCompraDemo);
    DigitaMateriais(j, materiais);
    dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                    "Documento " + std::to_string(n.numero) + " - Dados Importados com sucesso.");
    DetalheAoFim();
    Importa(j);
  });
  Gera();
  ASSERT_TRUE(mostrada) << Log().back();
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros.front());
  erros.clear();

  // The document downloaded and kept with the row's marks.
  EXPECT_EQ(Texto("SELECT ARQUIVO_XML FROM ZELTA_FIS.MDE_XMLNFE WHERE CHAVE = :C", {{"C", chave}}),
            n.Xml());
  EXPECT_EQ(Texto("SELECT CIENCIAOPERACAO_CONFIRMADA || XML_DOWNLOAD FROM"
                  " ZELTA_FIS.MDE_CONSULTARETORNO WHERE CHAVE = :C",
                  {{"C", chave}}),
            "SS");
  // One note, worth the document, its payables the instalments; closed in import mode, the
  // recipient's confirmation sent after the acknowledgement.
  EXPECT_EQ(NotasDaChave(chave), 1);
  const std::int64_t nota = NotaDaChave(chave);
  ASSERT_NE(nota, 0);
  EXPECT_EQ(Dinheiro("SELECT VALOR_TOTAL FROM ZELTA_MAT.NOTA_ENTRADA"
                     " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                     nota),
            hostdb::DecimalXmlDemo(n.TotalCentavos()));
  EXPECT_EQ(Titulos(nota).size(), 3u);
  EXPECT_EQ(kit.sefaz.Manifestacoes(chave), (std::vector<std::string>{"210210", "210200"}));
  // The row leaves the tab once the note holds its key.
  vcl::UserClick(lista->btnLocaliza);
  EXPECT_FALSE(NaLista(chave));
  estrada::VerificaInvariantesEntrada(db(), {nota});
}

}  // namespace
