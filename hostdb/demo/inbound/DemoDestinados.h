#pragma once
// The documents addressed to the demo's companies, as the intake's tabs "Importação XML" and
// "Multi CTe" show them on the demo day (emitted that day, inside the tabs' first period).
// Company 1 holds FRIGOMAQ's NF-e and TRANSPORTES SERRA GAÚCHA's CT-e in every state of the
// legend — pending, acknowledged, confirmed, unknown, not performed, downloaded (an NF-e 4.00
// and a CT-e 3.00 whose disagreement was sent) — with their manifestation history, a pending
// CT-e, a transport-value guide (GTVe), an NF-e of layout 3.10 and a cancelled one. Company 96,
// whose freight platform is on, holds CT-e the platform returned for its load: one waiting to
// be booked, one booked (its inbound note worth the bill, with its payable) and a
// complementary one, booked in the complementary category its parameters name.
#include <cstdint>
#include <string>

#include "hostdb/demo/inbound/DemoXmlImportacao.h"
#include "platform/rtl/DateTime.h"

namespace data {
class TDatabase;
}

namespace hostdb {

// Company 1's rows of ZELTA_FIS.MDE_CONSULTARETORNO, one per state.
inline constexpr std::int64_t kDestinadoPendenteDemo = 887311;
inline constexpr std::int64_t kDestinadoCienciaDemo = 887312;
inline constexpr std::int64_t kDestinadoConfirmadoDemo = 887313;
inline constexpr std::int64_t kDestinadoDesconhecidoDemo = 887314;
inline constexpr std::int64_t kDestinadoNaoRealizadoDemo = 887315;
inline constexpr std::int64_t kDestinadoBaixadoDemo = 887316;
inline constexpr std::int64_t kDestinadoCTeBaixadoDemo = 887317;
inline constexpr std::int64_t kDestinadoCTePendenteDemo = 887318;
inline constexpr std::int64_t kDestinadoGTVeDemo = 887319;
inline constexpr std::int64_t kDestinadoVersao310Demo = 887320;
inline constexpr std::int64_t kDestinadoCanceladoDemo = 887321;
// Company 96's intake rows of its platform CT-e (the booked one and the complementary one).
inline constexpr std::int64_t kDestinadoMultiCTeLancadoDemo = 887322;
inline constexpr std::int64_t kDestinadoMultiCTeComplementarDemo = 887323;
// The platform's integration protocols of company 96's CT-e.
inline constexpr std::int64_t kProtocoloMultiCTeAbertoDemo = 963101;
inline constexpr std::int64_t kProtocoloMultiCTeLancadoDemo = 963102;
inline constexpr std::int64_t kProtocoloMultiCTeComplementarDemo = 963103;
// The observation of company 96's delivered load whose CT-e the platform returned.
inline constexpr const char* kObservacaoCargaCTeDevolvidosDemo =
    "Carga entregue; CT-e devolvidos pela plataforma de frete";
// Company 96's supplies warehouse, which holds the freight material its CT-e map to.
inline constexpr std::int64_t kAlmoxarifadoMultiCTeDemo = 96401;
// The entry category company 96 books complementary CT-e in.
inline constexpr std::int64_t kCategoriaMultiCTeComplementarDemo = 96302;

// Last of the demo: after the inbound notes, the freight platform's company and the XML
// import's purchase order.
void CriaDestinadosDemo(data::TDatabase& db);

// The whole document (nfeProc) of company 1's addressed NF-e of that number (72001 to 72008),
// emitted on that day, as its supplier issued it; empty for another number.
std::string XmlNFeDestinadaDemo(std::int64_t numero, rtl::TDateTime dia);

// A CT-e of the demo's carrier to company 96, as the freight platform returns it, of layout
// `versao`: its freight mapped by company 96's categories.
TCTeXmlDemo CTePlataformaDemo(std::int64_t numero, rtl::TDateTime emissao, std::int64_t centavos,
                              const std::string& versao = "3.00");
std::string XmlCTePlataformaDemo(const TCTeXmlDemo& c);

}  // namespace hostdb
