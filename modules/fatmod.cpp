// Export table of the billing module.
#include <string>

#include "billing/run/U_Faturamento.h"
#include "frame/MenuJanelasHost.h"
#include "frame/Modulo.h"
#include "freight/WSPamCard.h"
#include "freightplatform/WSCTe.h"
#include "freightplatform/WSCargas.h"
#include "freightplatform/WSMDFe.h"
#include "freightplatform/WSNFe.h"
#include "manifests/U_ImpressaoFreteCTRC.h"
#include "modules/Exports.h"
#include "modules/InicioFatmod.h"
#include "platform/rtl/Exceptions.h"
#include "printouts/saida/Layouts.h"
#include "printouts/duplicatas/Duplicata.h"
#include "printouts/duplicatas/Boletos.h"
#include "printouts/NotaAvulsa.h"
#include "printouts/avulsa/DuasAreas.h"
#include "printouts/Quistal.h"
#include "printouts/certificados/Certificados.h"
#include "printouts/devolucao/Devolucao.h"
#include "printouts/devolucao/DevolucaoRunegatTormax.h"

namespace {

// The freight platform's services, their types and bindings, are registered as the library
// loads (their registration reads only its own tables and settings, so it needs nothing of the
// frame), with the factory of the cargo service's proxies; so are the freight-payment card
// service's types.
[[maybe_unused]] const bool servicosPlataformaFreteRegistrados =
    (multicte::RegistraCargas(), multicte::RegistraNFe(), multicte::RegistraCTe(),
     multicte::RegistraMDFe(), multicte::RegistraFabricaCargas(&multicte::NewCargasServiceProxy),
     pamcard::RegistraPamCard(), true);

// The main window while it is open (F_Faturamento is cleared when it goes).
vcl::TForm* janelaPrincipal = nullptr;

}  // namespace

ZELTA_EXPORT void DBSync(void*, void* databaseHandle, void*) {
  IniciaModulo();
  IniciaFatmod();
  SincronizaModulo(databaseHandle);
}

ZELTA_EXPORT void executa_faturamento(void*, unsigned char modal) {
  IniciaModulo();
  IniciaFatmod();
  ExecutaJanelaPrincipal(janelaPrincipal, CriaFaturamento, modal != 0);
}

// The windows of the host's menus, one line each: "name<TAB>caption".
ZELTA_EXPORT const char* lista_janelas() {
  IniciaModulo();
  IniciaFatmod();
  static std::string lista;
  lista = ListaJanelasHost();
  return lista.c_str();
}

// Opens the named window for the session's company: 1 when it opened, 0 when no window has
// that name, -1 when it failed (the module's error window has shown why).
ZELTA_EXPORT int executa_janela(const char* nome, unsigned char modal) {
  IniciaModulo();
  IniciaFatmod();
  try {
    return AbreJanelaHost(nome ? nome : "", modal != 0) ? 1 : 0;
  } catch (const rtl::EAbort&) {
    return 1;  // a step the clerk left, as the message loop treats it
  } catch (const std::exception&) {
    vcl::Application->HandleException(nullptr);
    return -1;
  }
}

ZELTA_EXPORT void LibExit() {
  janelaPrincipal = nullptr;  // a modeless one goes with the application's components
  FinalizaModulo();
}

// Outbound-invoice printouts, bound by name from imprime_nota_saida; each
// receives the billed-invoice window variable. The service invoice is called
// by the host with its window and text printer.
ZELTA_EXPORT void ex_ImpressaoNotaSaidaSablor(TF_Nota_Faturada*& j) {
  ImprimeNotaSaidaSablor(j);
}
ZELTA_EXPORT void ex_impressao_nota_saida_avulsa_servico_Dolmars(TF_Nota_Servico* j,
                                                                 print::TRDprint* rd) {
  ImprimeNotaSaidaAvulsaServicoDolmars(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_saida_kestrun(TF_Nota_Faturada*& j) {
  ImprimeNotaSaidaKestrun(j);
}
ZELTA_EXPORT void ex_impressao_nota_saida_kestrunnorte(TF_Nota_Faturada*& j) {
  ImprimeNotaSaidaKestrunNorte(j);
}
ZELTA_EXPORT void ex_impressao_nota_saida_lurvane(TF_Nota_Faturada*& j) {
  ImprimeNotaSaidaLurvane(j);
}
ZELTA_EXPORT void ex_ImpressaoNotaSaidaLurvaneNovo(TF_Nota_Faturada*& j) {
  ImprimeNotaSaidaLurvaneNovo(j);
}
ZELTA_EXPORT void ex_impressao_nota_saida_viridel(TF_Nota_Faturada*& j) {
  ImprimeNotaSaidaViridel(j);
}
ZELTA_EXPORT void ex_impressao_nota_saida_corvane_caldrum(TF_Nota_Faturada*& j) {
  ImprimeNotaSaidaCorvaneCaldrum(j);
}
ZELTA_EXPORT void ex_impressao_nota_saida_corvane_ombrel(TF_Nota_Faturada*& j) {
  ImprimeNotaSaidaCorvaneOmbrel(j);
}
ZELTA_EXPORT void ex_impressao_nota_saida_corvane(TF_Nota_Faturada*& j) {
  ImprimeNotaSaidaCorvane(j);
}
ZELTA_EXPORT void ex_impressao_nota_saida_corvane_continuo(TF_Nota_Faturada*& j) {
  ImprimeNotaSaidaCorvaneContinuo(j);
}
ZELTA_EXPORT void ex_impressao_nota_saida_feston(TF_Nota_Faturada*& j) {
  ImprimeNotaSaidaCorvaneFeston(j);
}
ZELTA_EXPORT void ex_impressao_nota_saida_corvane_tessul(TF_Nota_Faturada*& j) {
  ImprimeNotaSaidaCorvaneTessul(j);
}
ZELTA_EXPORT void ex_impressao_nota_saida_runegat(TF_Nota_Faturada*& j) {
  ImprimeNotaSaidaRunegat(j);
}
ZELTA_EXPORT void ex_impressao_nota_saida_tormax(TF_Nota_Faturada*& j) {
  ImprimeNotaSaidaTormax(j);
}
ZELTA_EXPORT void ex_impressao_nota_saida_delvast(TF_Nota_Faturada*& j) {
  ImprimeNotaSaidaDelvast(j);
}
ZELTA_EXPORT void ex_ImpressaoNotaSaidaOlvik(TF_Nota_Faturada*& j) {
  ImprimeNotaSaidaOlvik(j);
}
ZELTA_EXPORT void ex_impressao_nota_saida_marvex(TF_Nota_Faturada*& j) {
  ImprimeNotaSaidaMarvex(j);
}
ZELTA_EXPORT void ex_impressao_nota_saida_pelmor(TF_Nota_Faturada*& j) {
  ImprimeNotaSaidaPelmor(j);
}
ZELTA_EXPORT void ex_impressao_duplicata_halvorn(TF_Nota_Faturada*& j) {
  ImprimeDuplicataHalvorn(j);
}
ZELTA_EXPORT void ex_impressao_duplicata_varnel(TF_Nota_Faturada*& j) {
  ImprimeDuplicataVarnel(j);
}
ZELTA_EXPORT void ex_impressao_duplicata_salvenor(TF_Nota_Faturada*& j) {
  ImprimeDuplicataSalvenor(j);
}
ZELTA_EXPORT void ex_impressao_duplicata_lurvane(TF_Nota_Faturada*& j) {
  ImprimeDuplicataLurvane(j);
}
ZELTA_EXPORT void ex_impressao_duplicata_quistal(TF_Nota_Faturada*& j) {
  ImprimeDuplicataQuistal(j);
}
ZELTA_EXPORT void ex_impressao_nota_saida_marvexcp(TF_Nota_Faturada*& j) {
  ImprimeNotaSaidaMarvexCP(j);
}
ZELTA_EXPORT void ex_impressao_nota_saida_salvenor(TF_Nota_Faturada*& j) {
  ImprimeNotaSaidaSalvenor(j);
}
ZELTA_EXPORT void ex_impressao_nota_saida_varnel(TF_Nota_Faturada*& j) {
  ImprimeNotaSaidaVarnel(j);
}
ZELTA_EXPORT void ex_impressao_nota_saida_brendil(TF_Nota_Faturada*& j) {
  ImprimeNotaSaidaBrendil(j);
}
ZELTA_EXPORT void ex_impressao_nota_saida_quistal(TF_Nota_Faturada*& j) {
  ImprimeNotaSaidaQuistal(j);
}

// Bank-slip printouts, bound by name from the bank's PROCEDURE_IMPRIME_BOLETO;
// each receives the slip dialog's slip query and text printer.
ZELTA_EXPORT void ex_imprime_boletos_nota_saida_banco_do_brasil(data::TQuery*& q,
                                                                print::TRDprint*& rd) {
  ImprimeBoletosNotaSaidaBancoDoBrasil(q, rd);
}
ZELTA_EXPORT void ex_imprime_boletos_nota_saida_bradesco(data::TQuery*& q, print::TRDprint*& rd) {
  ImprimeBoletosNotaSaidaBradesco(q, rd);
}
ZELTA_EXPORT void ex_imprime_boletos_nota_saida_credinosp(data::TQuery*& q, print::TRDprint*& rd) {
  ImprimeBoletosNotaSaidaCredinosp(q, rd);
}
ZELTA_EXPORT void ex_imprime_boletos_nota_saida_real(data::TQuery*& q, print::TRDprint*& rd) {
  ImprimeBoletosNotaSaidaReal(q, rd);
}
ZELTA_EXPORT void ex_impressao_boleto_varnel(data::TQuery*& q, print::TRDprint*& rd) {
  ImprimeBoletoVarnel(q, rd);
}

// Standalone-invoice printouts, called by the host with its standalone-invoice
// window and text printer.
ZELTA_EXPORT void ex_impressao_nota_avulsa_corvane(TF_Nota_Avulsa* j, print::TRDprint* rd) {
  ImprimeNotaAvulsaCorvane(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_avulsa_varnel(TF_Nota_Avulsa* j, print::TRDprint* rd) {
  ImprimeNotaAvulsaVarnel(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_avulsa_corvane_caldrum(TF_Nota_Avulsa* j, print::TRDprint* rd) {
  ImprimeNotaAvulsaCorvaneCaldrum(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_avulsa_corvane_ombrel(TF_Nota_Avulsa* j, print::TRDprint* rd) {
  ImprimeNotaAvulsaCorvaneOmbrel(j, rd);
}
ZELTA_EXPORT void ex_ImpressaoNotaAvulsaSablor(TF_Nota_Avulsa* j, print::TRDprint* rd) {
  ImprimeNotaAvulsaSablor(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_avulsa_corvane_tessul(TF_Nota_Avulsa* j, print::TRDprint* rd) {
  ImprimeNotaAvulsaCorvaneTessul(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_avulsa_corvane_feston(TF_Nota_Avulsa* j, print::TRDprint* rd) {
  ImprimeNotaAvulsaCorvaneFeston(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_avulsa_corvane_continuo(TF_Nota_Avulsa* j, print::TRDprint* rd) {
  ImprimeNotaAvulsaCorvaneContinuo(j, rd);
}

// The freight-bill printouts, bound by name from imprime_ctrc by the freight-bill list; the
// argument is the address of the variable holding the list window (nothing is printed without
// one).
ZELTA_EXPORT void ex_Impressao_Frete_CTRC_Dolmar(TF_Fretes_CTRC** janela) {
  if (janela && *janela) ImprimeFreteCTRCDolmar(*janela);
}
ZELTA_EXPORT void ex_impressao_frete_ctrc_corvane(TF_Fretes_CTRC** janela) {
  if (janela && *janela) ImprimeFreteCTRCCorvane(*janela);
}
ZELTA_EXPORT void ex_impressao_nota_avulsa_kestrun(TF_Nota_Avulsa* j, print::TRDprint* rd) {
  ImprimeNotaAvulsaKestrun(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_avulsa_kestrunnorte(TF_Nota_Avulsa* j, print::TRDprint* rd) {
  ImprimeNotaAvulsaKestrunNorte(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_avulsa_halvorn(TF_Nota_Avulsa* j, print::TRDprint* rd) {
  ImprimeNotaAvulsaHalvorn(j, rd);
}
ZELTA_EXPORT void ex_ImpressaoNotaAvulsaDolmarsQuennel(TF_Nota_Avulsa* j, print::TRDprint* rd) {
  ImprimeNotaAvulsaDolmarsQuennel(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_avulsa_lurvane(TF_Nota_Avulsa* j, print::TRDprint* rd) {
  ImprimeNotaAvulsaLurvane(j, rd);
}
ZELTA_EXPORT void ex_ImpressaoNotaAvulsaLurvaneNovo(TF_Nota_Avulsa* j, print::TRDprint* rd) {
  ImprimeNotaAvulsaLurvaneNovo(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_avulsa_brendil(TF_Nota_Avulsa* j, print::TRDprint* rd) {
  ImprimeNotaAvulsaBrendil(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_avulsa_marvex(TF_Nota_Avulsa* j, print::TRDprint* rd) {
  ImprimeNotaAvulsaMarvex(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_avulsa_marvexcp(TF_Nota_Avulsa* j, print::TRDprint* rd) {
  ImprimeNotaAvulsaMarvexCP(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_avulsa_viridel(TF_Nota_Avulsa* j, print::TRDprint* rd) {
  ImprimeNotaAvulsaViridel(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_avulsa_pilvar(TF_Nota_Avulsa* j, print::TRDprint* rd) {
  ImprimeNotaAvulsaPilvar(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_avulsa_delvast(TF_Nota_Avulsa* j, print::TRDprint* rd) {
  ImprimeNotaAvulsaDelvast(j, rd);
}
ZELTA_EXPORT void ex_ImpressaoNotaAvulsaOlvik(TF_Nota_Avulsa* j, print::TRDprint* rd) {
  ImprimeNotaAvulsaOlvik(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_avulsa_pelmor(TF_Nota_Avulsa* j, print::TRDprint* rd) {
  ImprimeNotaAvulsaPelmor(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_avulsa_quistal(TF_Nota_Avulsa* j, print::TRDprint* rd) {
  ImprimeNotaAvulsaQuistal(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_avulsa_truvel(TF_Nota_Avulsa* j, print::TRDprint* rd) {
  ImprimeNotaAvulsaTruvel(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_avulsa_runegat(TF_Nota_Avulsa* j, print::TRDprint* rd) {
  ImprimeNotaAvulsaRunegat(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_avulsa_tormax(TF_Nota_Avulsa* j, print::TRDprint* rd) {
  ImprimeNotaAvulsaTormax(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_avulsa_ostrel(TF_Nota_Avulsa* j, print::TRDprint* rd) {
  ImprimeNotaAvulsaOstrel(j, rd);
}

// Certificate and transit-permit printouts, bound by name from imprime_certificado_inspecao
// and imprime_guia_transito by the certificate dialog; each receives the address of the
// variable holding the dialog.
ZELTA_EXPORT void ex_impressao_certificado_sanitario_kestrun(TDialogo** d) { certificados::Executa(d, ImprimeCertificadoSanitarioKestrun); }
ZELTA_EXPORT void ex_impressao_certificado_sanitario_kestrunnorte(TDialogo** d) { certificados::Executa(d, ImprimeCertificadoSanitarioKestrunNorte); }
ZELTA_EXPORT void ex_impressao_certificado_sanitario_halvorn(TDialogo** d) { certificados::Executa(d, ImprimeCertificadoSanitarioHalvorn); }
ZELTA_EXPORT void ex_impressao_certificado_sanitario_glavin(TDialogo** d) { certificados::Executa(d, ImprimeCertificadoSanitarioGlavin); }
ZELTA_EXPORT void ex_impressao_certificado_sanitario_corvane(TDialogo** d) { certificados::Executa(d, ImprimeCertificadoSanitarioCorvane); }
ZELTA_EXPORT void ex_impressao_certificado_sanitario_corvane_feston(TDialogo** d) { certificados::Executa(d, ImprimeCertificadoSanitarioCorvaneFeston); }
ZELTA_EXPORT void ex_impressao_certificado_sanitario_corvane_tessul(TDialogo** d) { certificados::Executa(d, ImprimeCertificadoSanitarioCorvaneTessul); }
ZELTA_EXPORT void ex_ImpressaoCertificadoSanitarioCorvaneCardom(TDialogo** d) { certificados::Executa(d, ImprimeCertificadoSanitarioCorvaneCardom); }
ZELTA_EXPORT void ex_impressao_certificado_sanitario_marvex(TDialogo** d) { certificados::Executa(d, ImprimeCertificadoSanitarioMarvex); }
ZELTA_EXPORT void ex_impressao_certificado_sanitario_runegat(TDialogo** d) { certificados::Executa(d, ImprimeCertificadoSanitarioRunegat); }
ZELTA_EXPORT void ex_impressao_certificado_sanitario_rissom(TDialogo** d) { certificados::Executa(d, ImprimeCertificadoSanitarioRissom); }
ZELTA_EXPORT void ex_impressao_certificado_sanitario_wendrel(TDialogo** d) { certificados::Executa(d, ImprimeCertificadoSanitarioWendrel); }
ZELTA_EXPORT void ex_impressao_certificado_sanitario_varnel(TDialogo** d) { certificados::Executa(d, ImprimeCertificadoSanitarioVarnel); }
ZELTA_EXPORT void ex_impressao_certificado_sanitario_vest_agro(TDialogo** d) { certificados::Executa(d, ImprimeCertificadoSanitarioVestagro); }
ZELTA_EXPORT void ex_impressao_certificado_sanitario_avulso_zqvbeef(TDialogo** d) { certificados::Executa(d, ImprimeCertificadoSanitarioZQVBeef); }
ZELTA_EXPORT void ex_impressao_certificado_sanitario_xqh_alimentos(TDialogo** d) { certificados::Executa(d, ImprimeCertificadoSanitarioXQHAlimentos); }
ZELTA_EXPORT void ex_impressao_guia_transito_kestrun(TDialogo** d) { certificados::Executa(d, ImprimeGuiaTransitoKestrun); }
ZELTA_EXPORT void ex_impressao_guia_transito_dolmar(TDialogo** d) { certificados::Executa(d, ImprimeGuiaTransitoDolmar); }
ZELTA_EXPORT void ex_ImpressaoGuiaTransitoGlavin(TDialogo** d) { certificados::Executa(d, ImprimeGuiaTransitoGlavin); }
ZELTA_EXPORT void ex_impressao_guia_transito_corvane(TDialogo** d) { certificados::Executa(d, ImprimeGuiaTransitoCorvane); }
ZELTA_EXPORT void ex_impressao_guia_transito_corvane_feston(TDialogo** d) { certificados::Executa(d, ImprimeGuiaTransitoCorvaneFeston); }
ZELTA_EXPORT void ex_ImpressaoGuiaTransitoCorvaneCardom(TDialogo** d) { certificados::Executa(d, ImprimeGuiaTransitoCorvaneCardom); }
ZELTA_EXPORT void ex_impressao_guia_transito_pandril(TDialogo** d) { certificados::Executa(d, ImprimeGuiaTransitoPandril); }
ZELTA_EXPORT void ex_impressaoGuiaTransitoZorvel(TDialogo** d) { certificados::Executa(d, ImprimeGuiaTransitoZorvel); }
ZELTA_EXPORT void ex_impressao_guia_transito_zorvel_plenar(TDialogo** d) { certificados::Executa(d, ImprimeGuiaTransitoZorvelPlenar); }
ZELTA_EXPORT void ex_impressao_guia_transito_cardom(TDialogo** d) { certificados::Executa(d, ImprimeGuiaTransitoCardom); }
ZELTA_EXPORT void ex_impressao_guia_transito_wendrel(TDialogo** d) { certificados::Executa(d, ImprimeGuiaTransitoWendrel); }
ZELTA_EXPORT void ex_impressao_guia_transito_vest_agro(TDialogo** d) { certificados::Executa(d, ImprimeGuiaTransitoVestagro); }
ZELTA_EXPORT void ex_impressao_guia_transito_avulso_zqvbeef(TDialogo** d) { certificados::Executa(d, ImprimeGuiaTransitoZQVBeef); }
ZELTA_EXPORT void ex_impressao_guia_transito_xqh_alimentos(TDialogo** d) { certificados::Executa(d, ImprimeGuiaTransitoXQHAlimentos); }

// Return-invoice printouts, called by the host with its return-invoice window as owner and its
// text printer; nothing is printed without the window.
ZELTA_EXPORT void ex_impressao_nota_devolucao_varnel(TF_Devolucao_Nota_Saida* j,
                                                     print::TRDprint* rd) {
  ImprimeNotaDevolucaoVarnel(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_devolucao_corvane(TF_Devolucao_Nota_Saida* j,
                                                      print::TRDprint* rd) {
  ImprimeNotaDevolucaoCorvane(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_devolucao_corvane_caldrum(TF_Devolucao_Nota_Saida* j,
                                                              print::TRDprint* rd) {
  ImprimeNotaDevolucaoCorvaneCaldrum(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_devolucao_corvane_ombrije(TF_Devolucao_Nota_Saida* j,
                                                              print::TRDprint* rd) {
  ImprimeNotaDevolucaoCorvaneOmbrije(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_devolucao_corvane_continuo(TF_Devolucao_Nota_Saida* j,
                                                               print::TRDprint* rd) {
  ImprimeNotaDevolucaoCorvaneContinuo(j, rd);
}
ZELTA_EXPORT void ex_ImpressaoNotaDevolucaoSablor(TF_Devolucao_Nota_Saida* j,
                                                  print::TRDprint* rd) {
  ImprimeNotaDevolucaoSablor(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_devolucao_corvane_feston(TF_Devolucao_Nota_Saida* j,
                                                             print::TRDprint* rd) {
  ImprimeNotaDevolucaoCorvaneFeston(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_devolucao_corvane_tessul(TF_Devolucao_Nota_Saida* j,
                                                             print::TRDprint* rd) {
  ImprimeNotaDevolucaoCorvaneTessul(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_devolucao_quistal(TF_Devolucao_Nota_Saida* j,
                                                      print::TRDprint* rd) {
  ImprimeNotaDevolucaoQuistal(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_devolucao_kestrunnorte(TF_Devolucao_Nota_Saida* j,
                                                           print::TRDprint* rd) {
  ImprimeNotaDevolucaoKestrunNorte(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_devolucao_lurvane(TF_Devolucao_Nota_Saida* j,
                                                      print::TRDprint* rd) {
  ImprimeNotaDevolucaoLurvane(j, rd);
}
ZELTA_EXPORT void ex_ImpressaoNotaDevolucaoLurvaneNovo(TF_Devolucao_Nota_Saida* j,
                                                       print::TRDprint* rd) {
  ImprimeNotaDevolucaoLurvaneNovo(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_devolucao_brendile(TF_Devolucao_Nota_Saida* j,
                                                       print::TRDprint* rd) {
  ImprimeNotaDevolucaoBrendile(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_devolucao_delvast(TF_Devolucao_Nota_Saida* j,
                                                      print::TRDprint* rd) {
  ImprimeNotaDevolucaoDelvast(j, rd);
}
ZELTA_EXPORT void ex_ImpressaoNotaDevolucaoOlvik(TF_Devolucao_Nota_Saida* j, print::TRDprint* rd) {
  ImprimeNotaDevolucaoOlvik(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_devolucao_runegat(TF_Devolucao_Nota_Saida* j,
                                                      print::TRDprint* rd) {
  ImprimeNotaDevolucaoRunegat(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_devolucao_tormax(TF_Devolucao_Nota_Saida* j,
                                                     print::TRDprint* rd) {
  ImprimeNotaDevolucaoTormax(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_devolucao_marvex(TF_Devolucao_Nota_Saida* j,
                                                     print::TRDprint* rd) {
  ImprimeNotaDevolucaoMarvex(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_devolucao_marvexcp(TF_Devolucao_Nota_Saida* j,
                                                       print::TRDprint* rd) {
  ImprimeNotaDevolucaoMarvexCP(j, rd);
}
ZELTA_EXPORT void ex_impressao_nota_devolucao_viridel(TF_Devolucao_Nota_Saida* j,
                                                      print::TRDprint* rd) {
  ImprimeNotaDevolucaoViridel(j, rd);
}
