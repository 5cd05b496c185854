#include "modules/InicioFatmod.h"

#include <cstdint>
#include <memory>
#include <string>

#include "billing/detail/TransferenciaExpedicaoCancelamento.h"
#include "billing/detail/U_Faturamento_Detalhe_Romaneio.h"
#include "billing/detail/U_VerificaPeso.h"
#include "billing/run/AberturaMultiCTe.h"
#include "billing/run/ListaMDFe.h"
#include "billing/run/NFeTextoImpressao.h"
#include "billing/run/NotasFaturadasHost.h"
#include "billing/run/ObservacaoEdoc.h"
#include "documents/U_LayoutNotaFiscal.h"
#include "edoc/manager/ConsultaClienteSefaz.h"
#include "edoc/manager/U_ControleTipoDocumento.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/receivables/U_Banco.h"
#include "finance/receivables/U_Instrucao_Titulo.h"
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/credito/U_Solicita_Alteracao_Limite_Credito.h"
#include "frame/DataModuleLibrary.h"
#include "frame/MenuJanelasHost.h"
#include "frame/routines/U_ZELTA.h"
#include "freightplatform/U_MultiCTe.h"
#include "inbound/JanelasNotaEntrada.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "inbound/import/AberturaImportacaoXml.h"
#include "inbound/intake/MultiCTeNotaEntrada.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "inbound/intake/WS_MDE.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "returns/AprovacaoDevolucaoHost.h"
#include "returns/ContextoDevolucaoNota.h"
#include "returns/U_DevolucaoMercadoriaAssistente.h"

namespace {

std::int64_t EmpresaSessao() {
  const rtl::Variant e = EmpresaAtual();
  return e.IsNull() ? 0 : e.AsInteger();
}

// A list window as the host's menu opens it: modally and freed, or shown and left to the
// application (freed with it at LibExit).
template <class T>
void MostraLista(bool modal, const std::function<void(T&)>& prepara = nullptr) {
  if (modal) {
    std::unique_ptr<T> janela(vcl::Create<T>(nullptr));
    if (prepara) prepara(*janela);
    janela->ShowModal();
    return;
  }
  T* janela = vcl::Create<T>(vcl::Application);
  if (prepara) prepara(*janela);
  janela->Show();
}

// The title the clerk names in the host's prompt: empty (or cancelled) for a new one.
double TituloPedido(const std::string& legenda) {
  const std::string texto = rtl::Trim(
      vcl::InputBox(legenda, "Sequencial do título (em branco para um novo título):", ""));
  if (texto.empty()) return 0;
  const double chave = rtl::StrToFloatDef(texto, -1);
  if (chave <= 0) throw rtl::Exception("Sequencial de título inválido: " + texto + ".");
  return chave;
}

// The receivables host, never shown, with one title of the session's company in the
// receivable detail window: a new manual title, or the one the clerk names.
void AbreTituloReceber(bool) {
  const double chave = TituloPedido("Título a Receber");
  std::unique_ptr<TF_Titulo_Receber_Novo> lista(vcl::Create<TF_Titulo_Receber_Novo>(nullptr));
  data::TQuery& q = *lista->Q_Titulo_Receber;
  q.Close();
  q.ParamByName("EMPRESA")->SetAsFloat(static_cast<double>(EmpresaSessao()));
  q.ParamByName("CHAVE")->SetAsFloat(chave == 0 ? -1 : chave);
  for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(p)->SetAsString("S");
  q.Open();
  TF_Titulo_Receber_Novo_Detalhe* d = DetalheTituloReceberAtual();
  if (!d) return;
  if (chave == 0) {
    d->NovoRegistro(q);
    return;
  }
  if (q.IsEmpty())
    throw rtl::Exception("Título a receber " + rtl::FormatFloat("0", chave) +
                         " não encontrado na empresa " + std::to_string(EmpresaSessao()) + ".");
  d->AlteraRegistro(q);
}

// The payables host, never shown, with one title of the session's company in the payable
// detail window and its payment modalities: a new title, or the one the clerk names.
void AbreTituloPagar(bool) {
  const double chave = TituloPedido("Título a Pagar");
  std::unique_ptr<TF_Titulo_Pagar> lista(vcl::Create<TF_Titulo_Pagar>(nullptr));
  lista->Q_Empresa->Close();
  lista->Q_Empresa->Open();
  data::TQuery& q = *lista->Q_TituloPagar;
  q.Close();
  q.ParamByName("empresa")->SetAsFloat(static_cast<double>(EmpresaSessao()));
  q.ParamByName("Chave")->SetAsFloat(chave);
  q.Open();
  if (!lista->F_Titulo_Pagar_Detalhe) return;
  if (chave == 0) {
    q.Insert();
    // The clerk types the new title: its fields open as for any caller that enters one.
    lista->F_Titulo_Pagar_Detalhe->SetAtivaOuDesativa(1);
    lista->F_Titulo_Pagar_Detalhe->ShowModal();
    return;
  }
  if (q.IsEmpty())
    throw rtl::Exception("Título a pagar " + rtl::FormatFloat("0", chave) +
                         " não encontrado na empresa " + std::to_string(EmpresaSessao()) + ".");
  // The list's own alteration entry: an approved title opens for reading where the company
  // keeps approved titles unchanged.
  lista->B_AlteraClick(lista->B_Altera);
}

// The returns wizard on the company's latest billed invoice not yet returned, returned whole:
// with a payable for its value ("Devolução com Título a Pagar"), or re-billed on a new order
// ("Refaturamento"); the return is committed when the wizard concludes and undone otherwise, as
// the returns window decides.
void AbreDevolucao(int tipo) {
  data::TDatabase& db = Database1();
  const std::int64_t empresa = EmpresaSessao();
  const double nota = UltimaNotaDevolvivel(db, empresa);
  if (nota == 0) {
    vcl::MessageDlg(
        "A empresa " + std::to_string(empresa) + " não tem nota faturada de pedido para devolver.",
        vcl::mtWarning, {vcl::mbOK});
    return;
  }
  TContextoDevolucaoNota contexto(db, nota, tipo, 1);
  const std::string valor = rtl::FormatFloat("#,##0.00", contexto.ValorDevolucao());
  const std::string pergunta =
      tipo == kTipoRefaturamento
          ? "Refaturar por inteiro a " + contexto.Descricao() + ", no valor de " + valor + "?"
          : "Devolver por inteiro a " + contexto.Descricao() + ", no valor de " + valor +
                ", com um título a pagar?";
  if (vcl::MessageDlg(pergunta, vcl::mtConfirmation, {vcl::mbYes, vcl::mbNo}) != vcl::mrYes)
    return;
  const bool propria = !db.InTransaction();
  if (propria) db.StartTransaction();
  try {
    std::unique_ptr<TF_DevolucaoMercadoriaAssistente> assistente(
        vcl::Create<TF_DevolucaoMercadoriaAssistente>(nullptr));
    assistente->Contexto = &contexto;
    assistente->ShowModal();
  } catch (...) {
    if (propria && db.InTransaction()) db.Rollback();
    throw;
  }
  if (!propria || !db.InTransaction()) return;
  if (contexto.Concluido())
    db.Commit();
  else
    db.Rollback();
}

// The key lists the host's freight-bill and service-invoice lists hand the manager window: the
// CT-e under the key its CT-e tab reads, the service invoices under one of the host's own.
constexpr std::int64_t kChaveCTe = 15;
constexpr std::int64_t kChaveNFSe = 30;

// Fills the key with the ids (column ID) the query gives for the session's company.
void ListaNaChave(std::int64_t chave, const std::string& sql) {
  LimpaClausulaIn(chave);
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  q.ParamByName("EMPRESA")->SetAsFloat(static_cast<double>(EmpresaSessao()));
  for (q.Open(); !q.Eof(); q.Next()) InsereClausulaIn(chave, q.FieldByName("ID")->Value());
}

// The manager window the company's e-document parameters choose; the chooser frees none.
IImplementsEdoc& GerenciadorDaEmpresa() {
  IImplementsEdoc* gerenciador = nullptr;
  RetornaGerenciadorEdoc(0, gerenciador, static_cast<double>(EmpresaSessao()));
  if (!gerenciador) throw rtl::Exception("O gerenciador de documentos eletrônicos não abriu.");
  return *gerenciador;
}

// The CT-e tab on the company's freight bills, as the host's freight-bill list hands them (the
// tab lists those closed; none: its own warning and no window). The manager window is modal
// whichever way the menu opens it.
void AbreCTe(bool) {
  ListaNaChave(kChaveCTe,
               "SELECT ID_CTE ID FROM ZELTA_FIS.CTE WHERE CODIGO_EMPRESA = :EMPRESA"
               " AND NVL(SITUACAO, 'D') <> 'C' ORDER BY NUMERO_DOCUMENTO");
  GerenciadorDaEmpresa().gerenciarCTe();
}

// The NFS-e tab on the company's service invoices not cancelled.
void AbreNFSe(bool) {
  ListaNaChave(kChaveNFSe,
               "SELECT ID_NOTA_FISCAL ID FROM ZELTA_NFE.NOTA_FISCAL WHERE CODIGO_EMPRESA = :EMPRESA"
               " AND ESPECIE = 'NFS' AND NVL(SITUACAO, 'D') <> 'C' ORDER BY NUMERO_DOCUMENTO");
  GerenciadorDaEmpresa().gerenciarNFSe(static_cast<int>(kChaveNFSe));
}

void RegistraJanelasHostFatmod() {
  RegistraJanelaHost({"pedidos", "Digitação de Pedidos", [](bool modal) {
                        MostraLista<TF_DigitacaoPedido>(modal, [](TF_DigitacaoPedido& j) {
                          // The session's company, as the host's menu opens the list.
                          const std::int64_t empresa = EmpresaSessao();
                          for (int i = 0; i < j.ComboEmpresa->Items()->Count(); ++i)
                            if (static_cast<std::int64_t>(j.ComboEmpresa->ItemData(i)) == empresa)
                              j.ComboEmpresa->SetItemIndex(i);
                        });
                      }});
  RegistraJanelaHost({"titulo-receber", "Título a Receber", AbreTituloReceber});
  RegistraJanelaHost({"titulo-pagar", "Título a Pagar", AbreTituloPagar});
  RegistraJanelaHost({"recebimentos", "Recebimento de Títulos",
                      [](bool modal) { MostraLista<TF_Recebimento_Titulo>(modal); }});
  RegistraJanelaHost(
      {"bancos", "Cadastro de Bancos", [](bool modal) { MostraLista<TF_Banco>(modal); }});
  RegistraJanelaHost({"instrucoes", "Instrução Bancária de Títulos",
                      [](bool modal) { MostraLista<TF_Instrucao_Titulo>(modal); }});
  RegistraJanelaHost({"limites-credito", "Solicitação de Limite de Crédito", [](bool modal) {
                        MostraLista<TF_Solicita_Alteracao_Limite_Credito>(modal);
                      }});
  RegistraJanelaHost(
      {"devolucao", "Assistente de Devolução", [](bool) { AbreDevolucao(kTipoTituloPagar); }});
  RegistraJanelaHost({"refaturamento", "Refaturamento de Devolução",
                      [](bool) { AbreDevolucao(kTipoRefaturamento); }});
  RegistraJanelaHost({"notas-entrada", "Notas de Entrada", [](bool modal) {
                        if (!modal) {
                          AbreNotasEntrada(nullptr);
                          return;
                        }
                        std::unique_ptr<TF_Nota_Entrada_Novo> lista(
                            vcl::Create<TF_Nota_Entrada_Novo>(nullptr));
                        // A configuration without the unified list: the window said why.
                        if (!lista->vAtivaCadNotaEntrada) return;
                        F_Nota_Entrada_Novo = lista.get();
                        lista->ShowModal();
                      }});
  RegistraJanelaHost({"cte", "Gerenciador e-Doc - CT-e", AbreCTe});
  RegistraJanelaHost({"nfse", "Gerenciador e-Doc - NFS-e", AbreNFSe});
  // Besides the item window's button, the host's menu shows the rules of the latest item that
  // took automatic rules.
  RegistraJanelaHost({"regras-imposto-entrada", "Regras de Impostos de Entrada",
                      [](bool) { AbreRegrasImpostoUltimoItem(); }});
  // XML import window: a supplier's XML file chosen by the clerk, shown modally either way.
  RegistraJanelaHost({"importacao-xml", "Importação de XML de Entrada",
                      [](bool) { importacaoxml::AbreImportacaoXml(nullptr); }});
  // The billed-invoice list of a load no window of the system opens it for: the load ticked in
  // the billing window, or the one the clerk names; modal either way.
  RegistraJanelaHost(
      {"notas-faturadas", "Notas Faturadas", [](bool) { AbreNotasFaturadasHost(); }});
  // The invoice-layout register, which no window of the module shows, and the return details
  // the host's financial approval opens on its pending payable of a return.
  RegistraJanelaHost({"layout-nota-fiscal", "Layout Nota Fiscal",
                      [](bool modal) { MostraLista<TF_LayoutNotaFiscal>(modal); }});
  RegistraJanelaHost({"detalhes-devolucao", "Detalhes da Devolução",
                      [](bool) { AbreDetalhesDevolucaoAprovacao(EmpresaSessao()); }});
}

}  // namespace

void IniciaFatmod() {
  RegistraConsultaSefazRomaneio();
  RegistraFaturamentoDetalheRomaneio();
  RegistraVerificaPesoPadrao();
  RegistraTransferenciaExpedicaoCancelamento();
  RegistraObservacaoEdoc();
  RegistraMonitoramentoViagemEdoc();
  RegistraNFeTextoImpressao();
  RegistraAberturaMultiCTe(&AbreMultiCTe);
  // The detail windows the title hosts open: without them the returns wizard's payable step
  // and the hosts of the menu would have nothing to show.
  RegistraTituloPagarDetalhe();
  RegistraTituloReceberNovoDetalhe();
  RegistraJanelasHostFatmod();
  // The inbound notes' detail window opens its items in the item window.
  RegistraJanelaItemEntradaNovo();
  // The stored-XML service the inbound notes' key check asks.
  RegistraServicoZlt();
  // The freight platform's CT-e are booked through the inbound XML import.
  multicte::RegistraImportacaoCTe(&multictentrada::ImportaCTePlataforma);
}
