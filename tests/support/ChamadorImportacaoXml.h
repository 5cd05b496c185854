#pragma once
// The four callers of the XML import window, played as the systems around it call it: the
// XML-import dialog (an NF-e fetched by key, a CT-e from a file), the intake list's row of a
// document addressed to the company, and a freight-platform CT-e booked without a clerk. Each
// opens the window of the generation the document's version names for it, records its steps,
// and what it writes to its message log, in the order it runs them; every window it creates is
// freed before it returns. The dialog's paths into the first generation play the dialog with
// TDialogoDadosXmlTeste, which the test may hand in to look at afterwards.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/DataModuleLibrary.h"
#include "inbound/import/AberturaImportacaoXml.h"
#include "inbound/import/LeituraImportacaoXml.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"
#include "tests/support/DialogoDadosXmlTeste.h"

namespace testsupport {

using TJanelaImportacao = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

struct TChamadaImportacao {
  std::vector<std::string> passos;  // what the caller did, in order
  std::vector<std::string> log;     // the intake list's message log (red lines)
  bool mostrada = false;            // the window was shown
  importacaoxml::TGeracao geracao = importacaoxml::TGeracao::Nenhuma;  // of the window created
  std::string titulo;                                                  // its caption
};

namespace detalhe {

inline std::string UfDaEmpresa(double empresa) {
  data::TQuery q(&Database1());
  q.SetSQLText("SELECT UF FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E");
  q.ParamByName("E")->SetAsFloat(empresa);
  q.Open();
  return q.Eof() || q.Fields()[0]->IsNull() ? "" : q.Fields()[0]->AsString();
}

inline void Criada(const TJanelaImportacao& janela, TChamadaImportacao& r) {
  r.geracao = janela.Geracao();
  r.titulo = janela.Caption();
}

// The dialog the first generation reads: the one the test handed in, else one of its own for
// the window's life.
class TDialogoDaChamada {
 public:
  TDialogoDaChamada(importacaoxml::TGeracao g, TDialogoDadosXmlTeste* dado, double empresa,
                    int tipo) {
    if (g == importacaoxml::TGeracao::Primeira && !dado) proprio_.emplace(empresa, tipo);
    dialogo_ = dado ? dado : proprio_ ? &*proprio_ : nullptr;
  }
  TDialogoDadosXmlTeste* operator->() const { return dialogo_; }
  explicit operator bool() const { return dialogo_ != nullptr; }

 private:
  std::optional<TDialogoDadosXmlTeste> proprio_;
  TDialogoDadosXmlTeste* dialogo_ = nullptr;
};

inline void MostraELibera(std::unique_ptr<TJanelaImportacao>& janela, TChamadaImportacao& r) {
  r.passos.push_back("ShowModal");
  r.mostrada = true;
  try {
    janela->ShowModal();
  } catch (const rtl::EAbort&) {
    r.passos.push_back("parada");
  }
  janela.reset();
  r.passos.push_back("liberada");
}

}  // namespace detalhe

// The XML-import dialog's "&Importa" for an NF-e fetched by its key: 4.00 to the newest window,
// 3.10 to the second, 2.00 to the first (which reads `dialogo`, or a dialog of its own).
inline TChamadaImportacao ImportaNFePorChave(vcl::TComponent* dono, const std::string& xml,
                                             double empresa, const std::string& chave,
                                             TDialogoDadosXmlTeste* dialogo = nullptr) {
  using namespace importacaoxml;
  TChamadaImportacao r;
  TVersaoDocumento v;
  try {
    v = VersaoDocumento(xml);
  } catch (const rtl::Exception& e) {
    vcl::MessageDlg(e.what(), vcl::mtError, {vcl::mbOK});
    r.passos.push_back("recusada");
    return r;
  }
  const TGeracao g = GeracaoDaVersao(v, TChamador::DialogoXml);
  if (g == TGeracao::Nenhuma) {
    vcl::MessageDlg("Versão de XML não suportada! Apenas permitida versão 2.00, 3.10 e 4.00 do "
                    "layout da NFe!",
                    vcl::mtWarning, {vcl::mbOK});
    r.passos.push_back("recusada");
    return r;
  }
  detalhe::TDialogoDaChamada d(g, dialogo, empresa, 0);
  std::unique_ptr<TJanelaImportacao> janela(CriaJanelaImportacao(
      dono, xml, empresa, detalhe::UfDaEmpresa(empresa), chave, "NFE", g));
  detalhe::Criada(*janela, r);
  r.passos.push_back("ExecutaWS");
  // The first generation writes the destination into the dialog.
  const std::string destino = d && !d->CNPJDestinatario.empty() ? d->CNPJDestinatario
                                                                : janela->CNPJDestinatario;
  const TConferencia c = ConfereNFe(destino, janela->CNPJEmitente, empresa, chave);
  switch (c.recusa) {
    case TRecusa::ChaveDuplicada:
      vcl::MessageDlg(TextoChaveDuplicada(c), vcl::mtError, {vcl::mbOK});
      break;
    case TRecusa::DestinatarioOutraEmpresa:
      vcl::Application->MessageBox(
          "CNPJ do Destinatário da Nota não confere com a Empresa selecionada.", "Erro",
          vcl::MB_OK | vcl::MB_ICONERROR);
      break;
    case TRecusa::FornecedorNaoCadastrado:
      vcl::Application->MessageBox("Fornecedor não cadastrado", "Importação XML",
                                   vcl::MB_OK | vcl::MB_ICONINFORMATION);
      break;
    case TRecusa::Nenhuma:
      janela->codigo_fornecedor = c.fornecedor;
      detalhe::MostraELibera(janela, r);
      return r;
  }
  janela.reset();
  r.passos.push_back("recusada");
  r.passos.push_back("liberada");
  return r;
}

// The XML-import dialog's "&Importa" for a CT-e file: no duplicate, destination or supplier
// check on this path. 3.00 and 4.00 go to the newest window, 1.04 to the first (which reads
// `dialogo`, or a dialog of its own), any other version to the second.
inline TChamadaImportacao ImportaCTeArquivo(vcl::TComponent* dono, const std::string& xml,
                                            double empresa,
                                            TDialogoDadosXmlTeste* dialogo = nullptr) {
  using namespace importacaoxml;
  TChamadaImportacao r;
  const TGeracao g = GeracaoDaVersao(VersaoDocumento(xml), TChamador::DialogoXml);
  if (g == TGeracao::Nenhuma) {
    r.passos.push_back("recusada");
    return r;
  }
  detalhe::TDialogoDaChamada d(g, dialogo, empresa, 1);
  std::unique_ptr<TJanelaImportacao> janela(
      CriaJanelaImportacao(dono, xml, empresa, detalhe::UfDaEmpresa(empresa), "", "CTE", g));
  detalhe::Criada(*janela, r);
  r.passos.push_back("ExecutaWS");
  detalhe::MostraELibera(janela, r);
  return r;
}

// The intake list's import of a document addressed to the company (its XML stored under the
// key in ZELTA_FIS.MDE_XMLNFE); refusals go to the list's message log.
inline TChamadaImportacao ImportaLinhaDFe(vcl::TComponent* dono, const std::string& chave,
                                          const std::string& especie, double empresa) {
  using namespace importacaoxml;
  TChamadaImportacao r;
  data::TQuery q(&Database1());
  q.SetSQLText("SELECT ARQUIVO_XML FROM ZELTA_FIS.MDE_XMLNFE WHERE CHAVE = :C");
  q.ParamByName("C")->SetAsString(chave);
  q.Open();
  if (q.Eof()) {
    r.log.push_back("Erro ao importar XML da Chave de Acesso: " + chave + " não encontrada!");
    return r;
  }
  const std::string xml = q.Fields()[0]->AsString();
  TVersaoDocumento v;
  try {
    v = VersaoDocumento(xml);
  } catch (const rtl::Exception& e) {
    r.log.push_back(std::string("Erro ao importar XML: ") + e.what() + " - Chave de Acesso: " +
                    chave);
    return r;
  }
  const TGeracao g = GeracaoDaVersao(v, TChamador::ListaEntrada);
  if (g != TGeracao::Terceira) {
    r.log.push_back(especie == "NFE"
                        ? "Versão de XML não suportada! Apenas permitida versão 4.00 do layout "
                          "da NFe! Chave de Acesso: " +
                              chave
                        : "Versão de XML não suportada! Apenas permitida versão 4.00 do layout "
                          "da NFe!");
    return r;
  }
  std::unique_ptr<TJanelaImportacao> janela;
  try {
    janela.reset(
        CriaJanelaImportacao(dono, xml, empresa, detalhe::UfDaEmpresa(empresa), chave, especie));
  } catch (const std::exception& e) {
    r.log.push_back(std::string("Erro ao importar XML: ") + e.what() + " - Chave de Acesso: " +
                    chave);
    return r;
  }
  r.passos.push_back("ExecutaWS");
  if (especie == "NFE") {
    const TConferencia c = ConfereNFe(*janela, empresa, chave);
    std::string recusa;
    if (c.recusa == TRecusa::ChaveDuplicada)
      recusa = TextoChaveDuplicada(c) + "\rChave de Acesso: " + chave;
    else if (c.recusa == TRecusa::DestinatarioOutraEmpresa)
      recusa = "CNPJ do Destinatário da Nota não confere com a Empresa selecionada. Chave de "
               "Acesso: " +
               chave;
    else if (c.recusa == TRecusa::FornecedorNaoCadastrado)
      recusa = "Fornecedor não cadastrado! Chave de Acesso: " + chave;
    if (!recusa.empty()) {
      r.log.push_back(recusa);
      janela.reset();
      r.passos.push_back("liberada");
      return r;
    }
    janela->codigo_fornecedor = c.fornecedor;
  }
  janela->nEspecie = especie;
  r.passos.push_back("nEspecie");
  detalhe::MostraELibera(janela, r);
  return r;
}

// What the freight platform hands over for a CT-e it returned.
struct TCTePlataforma {
  std::string xml, chave;
  double empresa = 1;
  double categoria = 0;
  rtl::TDateTime dataEmissao, dataEntrada;
  double conta = 0, objetoCusto = 0;
};

// The unattended import of a freight-platform CT-e: the window driven to the booking without
// being shown; what it raises goes to the log. The intake list admits 3.00 and 4.00 only; the
// freight-platform window (chamador PlataformaFrete) hands every other version to the second
// generation, whose show handler runs the tax switch and the reading in their place; it takes
// no freight-platform account.
inline TChamadaImportacao ImportaCTeAutomatico(
    vcl::TComponent* dono, const TCTePlataforma& d,
    importacaoxml::TChamador chamador = importacaoxml::TChamador::ListaEntradaAutomatica) {
  using namespace importacaoxml;
  TChamadaImportacao r;
  const TGeracao g = GeracaoDaVersao(VersaoDocumento(d.xml), chamador);
  if (g != TGeracao::Terceira && g != TGeracao::Segunda) {
    r.log.push_back("Versão de XML não suportada!");
    return r;
  }
  const bool segunda = g == TGeracao::Segunda;
  std::unique_ptr<TJanelaImportacao> janela;
  try {
    if (segunda)
      janela.reset(vcl::Create<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(dono));
    else
      janela.reset(vcl::Create<TJanelaImportacao>(dono));
    detalhe::Criada(*janela, r);
    janela->CodigoEmpresa = d.empresa;
    janela->UfEmpresa = detalhe::UfDaEmpresa(d.empresa);
    janela->nChaveAcesso = d.chave;
    janela->nEspecie = "CTE";
    ImportacaoAutomatica = true;
    janela->XMLDocument1.SetXML(d.xml);
    janela->ExecutaWS("CTE");
    r.passos.push_back("ExecutaWS");
    if (segunda) {
      janela->FormShow(janela.get());
      r.passos.push_back("FormShow");
    } else {
      janela->HabilitaDesabilitaImpostoEntradaAutomatico();
      r.passos.push_back("HabilitaDesabilitaImpostoEntradaAutomatico");
      janela->CarregaDadosNotaFiscal();
      r.passos.push_back("CarregaDadosNotaFiscal");
    }
    janela->edt_DataEmi->SetDate(d.dataEmissao);
    janela->edt_Data->SetDate(d.dataEntrada);
    janela->edt_CategoriaEntrada->SetValue(d.categoria);
    janela->edt_CategoriaEntradaExit(janela->edt_CategoriaEntrada);
    r.passos.push_back("edt_CategoriaEntradaExit");
    if (!segunda) {
      janela->MultiCte_CONTA = d.conta;
      janela->MultiCte_OBJETO_CUSTO = d.objetoCusto;
    }
    janela->B_GravaClick(janela->B_Grava);
    r.passos.push_back("B_GravaClick");
  } catch (const std::exception& e) {
    r.log.push_back(std::string("Erro ao importar XML: ") + e.what() + " - Chave de Acesso: " +
                    d.chave);
  }
  ImportacaoAutomatica = false;
  janela.reset();
  r.passos.push_back("liberada");
  return r;
}

}  // namespace testsupport
