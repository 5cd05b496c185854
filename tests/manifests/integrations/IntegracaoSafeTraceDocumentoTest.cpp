// The traceability message as records alone: empty lists, zeros and empty texts in the XML
// form, and the whole document saved beside the message when the send names a file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "manifests/integrations/U_IntegracaoSafeTrace.h"

namespace {

namespace fs = std::filesystem;

safetrace::romaneio UmPedidoSemEntradas() {
  safetrace::romaneio r;
  safetrace::pedido p;
  p.numeroPedido = "77";
  r.pedidos.push_back(p);
  return r;
}

TEST(SafeTraceDocumento, EmptyListsZerosAndEmptyTextsAreWrittenAsElements) {
  safetrace::romaneio r = UmPedidoSemEntradas();
  const std::string xml = MontaXMLSafeTrace(r);
  EXPECT_NE(xml.find("<pedidos><pedido><tipoProteina/><numeroPedido>77</numeroPedido>"
                     "<emailRetorno/><sifFrigorifico/><siglaWebService/><entradas/><caixas/>"
                     "</pedido></pedidos>"),
            std::string::npos)
      << xml;
  EXPECT_EQ(xml.find("Envelope"), std::string::npos);
  safetrace::caixa c;
  c.codigoProduto = 0;
  r.pedidos[0].caixas.push_back(c);
  safetrace::entrada e;
  e.qtdeDentes = 0;
  r.pedidos[0].entradas.push_back(e);
  const std::string cheio = MontaXMLSafeTrace(r);
  for (const char* trecho :
       {"<caixa><codigoArquivo>2</codigoArquivo><numeroPedido/>"
        "<codigoProduto>0</codigoProduto>",
        "<qtdeDentes>0</qtdeDentes>", "<cnpjDestino>0</cnpjDestino>",
        "<loteDesossa><inter/></loteDesossa>", "<entrada><codigoArquivo>1</codigoArquivo>"})
    EXPECT_NE(cheio.find(trecho), std::string::npos) << trecho;
}

class SafeTraceArquivo : public ::testing::Test {
 protected:
  SafeTraceArquivo()
      : pasta_(fs::temp_directory_path() / ("zelta_safetrace_" + std::to_string(::getpid()))) {
    fs::create_directories(pasta_);
  }
  ~SafeTraceArquivo() override { fs::remove_all(pasta_); }
  static std::string Le(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }
  fs::path pasta_;
};

TEST_F(SafeTraceArquivo, TheWholeDocumentIsSavedWhereTheNameSays) {
  struct Caso {
    std::string nome;   // as the send is given it
    fs::path esperado;  // the file written; empty: none
  } casos[] = {
      {(pasta_ / "envio.xml").string(), pasta_ / "envio.xml"},
      {(pasta_ / "").string(), pasta_ / "XMLEnvioSafeTrace.xml"},
      {(pasta_ / "falta" / "envio.xml").string(), {}},
      {"", {}},
  };
  const safetrace::romaneio r = UmPedidoSemEntradas();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
    const std::string mensagem = MontaXMLSafeTrace(r, c.nome);
    // The message is the same with or without the copy.
    EXPECT_EQ(mensagem, MontaXMLSafeTrace(r));
    if (c.esperado.empty()) {
      EXPECT_TRUE(fs::is_empty(pasta_));
      continue;
    }
    ASSERT_TRUE(fs::exists(c.esperado));
    const std::string documento = Le(c.esperado);
    EXPECT_EQ(documento.rfind("<?xml version=\"1.0\"?>", 0), 0u) << documento;
    EXPECT_NE(documento.find("<Envelope><Body><romaneio><pedidos><pedido>"), std::string::npos);
    EXPECT_NE(documento.find("</pedidos></romaneio></Body></Envelope>"), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta_), fs::directory_iterator()), 1);
  }
}

}  // namespace
