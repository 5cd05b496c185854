// Registration from the service's data: each record under its record type and its element
// type, every array element with its array type, the namespace URIs from the settings' hosts,
// and the check of those hosts against the platform's published description.
#include <gtest/gtest.h>

#include <set>

#include "freightplatform/TiposCargas.h"
#include "freightplatform/XmlRegistros.h"

namespace {

using namespace multicte;
using namespace multicte::cargas;

TEST(RegistroTipos, RecordsByRecordAndElementTypeAndWireName) {
  RegistraTiposCargas();
  RegistraTiposCargas();  // once only
  const TRegistroTipos& tipos = TRegistroTipos::Global();
  EXPECT_TRUE(tipos.Problemas().empty()) << tipos.Problemas().front();
  struct {
    const char* classe;
    const TTipoRegistro& registro;
  } const casos[] = {
      {"Veiculo4", Veiculo4::kContrato},
      {"Veiculo2", Veiculo4::kContrato},
      {"Filial2", Filial4::kContrato},
      {"Filial", Filial3::kContrato},
      {"Motorista3", Motorista6::kContrato},
      {"Motorista2", Motorista5::kContrato},
      {"Empresa2", Empresa4::kContrato},
      {"Empresa", Empresa3::kContrato},
      {"RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU",
       RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2::kContrato},
  };
  for (const auto& c : casos) EXPECT_EQ(tipos.RegistroPorClasse(c.classe), &c.registro) << c.classe;
  // Wire names match exactly, digest suffixes and case included.
  EXPECT_EQ(tipos.RegistroPorNome(TNs::SGT_WebService,
                                  "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU"),
            &RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2::kContrato);
  EXPECT_EQ(tipos.RegistroPorNome(TNs::SGT_WebService,
                                  "RetornoOfPaginacaoOfModeloVeicularYcIsJlsP51p1vPsU"),
            nullptr);
  EXPECT_EQ(tipos.RegistroPorNome(TNs::Embarcador_Carga, "Motorista"), &Motorista6::kContrato);
  EXPECT_EQ(tipos.RegistroPorNome(TNs::ObjetosDeValor, "Motorista"), &Motorista5::kContrato);
  // Each record type and its element type: two class registrations per contract.
  std::set<std::string> classes;
  for (const auto& c : tipos.Classes()) EXPECT_TRUE(classes.insert(c.classe).second) << c.classe;
  EXPECT_TRUE(tipos.ListaRegistrada(TNs::Embarcador_Enumeradores, "ArrayOfDiaSemana"));
  EXPECT_TRUE(tipos.ListaRegistrada(TNs::Arrays, "ArrayOfstring"));
  EXPECT_FALSE(tipos.ListaRegistrada(TNs::Embarcador_Frota, "ArrayOfMotorista"));
}

TEST(RegistroTipos, NonBookingRecordsListTheirElementsInOrdinalOrder) {
  for (int k = 0; k < kTiposCargas.quantidadeRegistros; ++k) {
    const TTipoRegistro& r = *kTiposCargas.registros[k];
    if (std::string_view(r.classe).starts_with("Booking")) continue;
    for (int i = 1; i < r.quantidade; ++i)
      EXPECT_LT(std::string_view(r.elementos[i - 1].nome), std::string_view(r.elementos[i].nome))
          << r.classe;
  }
}

TEST(RegistroTipos, NamespaceUrisFromTheHosts) {
  const TRegistroTipos& global = TRegistroTipos::Global();
  EXPECT_EQ(global.Uri(TNs::Embarcador_Carga),
            "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga");
  EXPECT_EQ(global.Uri(TNs::SGT_WebService),
            "http://schemas.datacontract.org/2004/07/SGT.WebService");
  EXPECT_EQ(global.Uri(TNs::Arrays), "http://schemas.microsoft.com/2003/10/Serialization/Arrays");
  EXPECT_EQ(global.Uri(TNs::Servico), "http://tempuri.org/");
  EXPECT_THROW(global.Uri(TNs::RestCliente), EContrato);

  TAjustesNamespaces a;
  a.hostContratos = "https://contratos.exemplo/";
  a.hostArrays = "https://arrays.exemplo";
  a.hostServico = "https://servico.exemplo/";
  a.segmentoRestCliente = "Exemplo";
  TRegistroTipos tipos(a, TDescricaoPublicada{});
  EXPECT_EQ(tipos.Uri(TNs::Enumeradores), "https://contratos.exemplo/2004/07/Dominio.Enumeradores");
  EXPECT_EQ(tipos.Uri(TNs::Arrays), "https://arrays.exemplo/2003/10/Serialization/Arrays");
  EXPECT_EQ(tipos.Uri(TNs::Servico), "https://servico.exemplo/");
  EXPECT_EQ(tipos.Uri(TNs::RestCliente),
            "https://contratos.exemplo/2004/07/Dominio.ObjetosDeValor.WebService.Rest.Exemplo");
}

TEST(RegistroTipos, HostsAreCheckedAgainstThePublishedDescription) {
  const std::string raiz = "http://schemas.datacontract.org/2004/07/";
  auto esquema = [](const std::string& ns) {
    return "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"" + ns +
           "\"/>";
  };
  TDescricaoPublicada d;
  d.AcrescentaTexto(esquema(raiz + "Dominio.ObjetosDeValor.Embarcador.Frota"), "xsd0");
  d.AcrescentaTexto(esquema("http://schemas.microsoft.com/2003/10/Serialization/Arrays"), "xsd1");
  d.AcrescentaTexto(esquema(raiz + "Dominio.ObjetosDeValor.WebService.Rest.Exemplo"), "xsd2");
  d.AcrescentaTexto(
      "<wsdl:definitions xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\" "
      "targetNamespace=\"http://tempuri.org/\"/>",
      "wsdl");
  {
    TRegistroTipos tipos(TAjustesNamespaces{}, d);
    EXPECT_TRUE(tipos.Problemas().empty());
    // The customer's REST segment comes from the description.
    EXPECT_EQ(tipos.Uri(TNs::RestCliente), raiz + "Dominio.ObjetosDeValor.WebService.Rest.Exemplo");
  }
  TAjustesNamespaces outro;
  outro.hostContratos = "https://outro.exemplo";
  outro.hostServico = "https://outro.exemplo";
  TRegistroTipos tipos(outro, d);
  // The frota schema and the service's namespace name other hosts than the settings.
  ASSERT_EQ(tipos.Problemas().size(), 2u);
  EXPECT_NE(tipos.Problemas()[0].find("Embarcador.Frota"), std::string::npos);
  EXPECT_NE(tipos.Problemas()[1].find("tempuri"), std::string::npos);

  TDescricaoPublicada ruim;
  ruim.AcrescentaTexto("<!DOCTYPE x [<!ENTITY a \"b\">]><x>&a;</x>", "xsd9");
  ruim.AcrescentaTexto("<xs:schema", "xsd10");
  ASSERT_EQ(ruim.problemas.size(), 2u);
  EXPECT_NE(ruim.problemas[0].find("xsd9"), std::string::npos);
}

TEST(RegistroTipos, ItemNamesOfEveryArrayElement) {
  // An array of records names its items after the item's contract.
  for (int k = 0; k < kTiposCargas.quantidadeRegistros; ++k) {
    const TTipoRegistro& r = *kTiposCargas.registros[k];
    for (int i = 0; i < r.quantidade; ++i) {
      const TElementoInfo& e = r.elementos[i];
      if (!e.lista) continue;
      ASSERT_NE(e.item, nullptr) << r.classe << "." << e.nome;
      if (e.tipo == TTipoValor::Registro) {
        EXPECT_STREQ(e.item, e.registro->nome);
      }
    }
  }
}

}  // namespace
