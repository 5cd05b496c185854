#include "inbound/intake/MultiCTeNotaEntrada.h"

#include <memory>
#include <type_traits>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "freightplatform/IntegracaoMultiCTe.h"
#include "inbound/ImportacaoNotaEntrada.h"
#include "inbound/import/AberturaImportacaoXml.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "inbound/intake/GeracaoNotaEntradaDFe.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

namespace multictentrada {

namespace {

std::int64_t Inteiro(data::TQuery& q, const char* campo) {
  const rtl::Variant v = q.FieldByName(campo)->Value();
  return v.IsNull() ? 0 : static_cast<std::int64_t>(v.AsFloat());
}

std::string Texto(data::TQuery& q, const char* campo) {
  const rtl::Variant v = q.FieldByName(campo)->Value();
  return v.IsNull() ? std::string() : v.AsString();
}

}  // namespace

bool Complementar(const std::string& tipo) {
  return rtl::UpperCase(rtl::Trim(tipo)) == kTipoComplementar;
}

std::string SqlParametroMultiCte() {
  // The head office's parameters serve its branches; the company's own come first.
  return "SELECT P.CODIGO_EMPRESA, NVL(P.MULTICTE_CATEGORIA, 0) MULTICTE_CATEGORIA,\n"
         "       NVL(P.MULTICTE_COMP_CATEGORIA, 0) MULTICTE_COMP_CATEGORIA,\n"
         "       NVL(P.MULTICTE_CONTA_CONTABIL, 0) MULTICTE_CONTA_CONTABIL,\n"
         "       NVL(P.MULTICTE_OBJETO_CUSTO, 0) MULTICTE_OBJETO_CUSTO,\n"
         "       DECODE(CC.CODIGO_CONTA_CONTABIL, NULL, 0, 1) CONTA_CADASTRADA,\n"
         "       CC.DESCRICAO DESCR_CONTA_CONTABIL_MC,\n"
         "       NVL(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO, CC.CONTA,\n"
         "       OC.DESCRICAO DESCR_OBJETO_CUSTO_MC\n"
         "  FROM ZELTA_VEN.PARAMETROS P\n"
         "  LEFT JOIN ZELTA_FIS.CONTA_CONTABIL CC\n"
         "    ON CC.CODIGO_CONTA_CONTABIL = P.MULTICTE_CONTA_CONTABIL\n"
         "   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA OR CC.CODIGO_EMPRESA = P.CODIGO_EMPRESA)\n"
         "  LEFT JOIN ZELTA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = "
         "P.MULTICTE_OBJETO_CUSTO\n"
         " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
         "    OR P.CODIGO_EMPRESA IN (SELECT FIL.CODIGO_EMPRESA FROM ZELTA_FIS.FILIAL FIL\n"
         "                             WHERE FIL.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)\n"
         " ORDER BY DECODE(P.CODIGO_EMPRESA, :CODIGO_EMPRESA, 0, 1), P.CODIGO_EMPRESA";
}

TParametros LeParametros(data::TQuery& q) {
  TParametros p;
  if (!q.Active() || q.IsEmpty()) return p;
  q.First();
  p.existe = true;
  p.categoria = Inteiro(q, "MULTICTE_CATEGORIA");
  p.categoriaComplementar = Inteiro(q, "MULTICTE_COMP_CATEGORIA");
  p.contaContabil = Inteiro(q, "MULTICTE_CONTA_CONTABIL");
  p.objetoCusto = Inteiro(q, "MULTICTE_OBJETO_CUSTO");
  p.contaCadastrada = Inteiro(q, "CONTA_CADASTRADA") == 1;
  p.possuiCentroCusto = Inteiro(q, "POSSUI_CENTRO_CUSTO") == 1;
  const rtl::Variant conta = q.FieldByName("CONTA")->Value();
  p.conta = conta.IsNull() ? 0 : conta.AsFloat();
  p.descricaoConta = Texto(q, "DESCR_CONTA_CONTABIL_MC");
  p.descricaoObjetoCusto = Texto(q, "DESCR_OBJETO_CUSTO_MC");
  return p;
}

TConferencia ConfereImportacao(data::TDatabase& sessao, const std::string& tipo,
                               const rtl::Variant& emissao, const TParametros& p) {
  TConferencia c;
  const rtl::Variant inicio = multicte::InicioImpostoEntradaAutomatico(sessao);
  if (inicio.IsNull()) {
    c.recusa =
        "É necessário ativar as Regras de Imposto Automático para realizar a importação do "
        "Multi Cte";
    return c;
  }
  const rtl::TDateTime dia =
      emissao.IsNull() ? rtl::TDateTime() : rtl::DateOf(emissao.AsDateTime());
  if (dia < rtl::DateOf(inicio.AsDateTime())) {
    c.recusa = "Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático";
    return c;
  }
  c.categoria = Complementar(tipo) ? p.categoriaComplementar : p.categoria;
  if (c.categoria == 0) {
    c.recusa =
        "Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\r"
        "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\".";
    return c;
  }
  if (!p.existe || !p.contaCadastrada || p.contaContabil == 0) {
    c.recusa =
        "Não foi configurado uma \"Conta Contábil\" para a importação do Multi Cte!\r"
        "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição "
        "Financeira -> \"Conta Contábil\".";
    return c;
  }
  if (p.possuiCentroCusto && p.objetoCusto == 0) {
    c.recusa =
        "Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!\r"
        "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição "
        "Financeira -> \"Objeto de Custo\".";
    return c;
  }
  return c;
}

void GravaLogErro(data::TDatabase& sessao, const std::string& tipo, std::int64_t protocolo,
                  const std::string& texto) {
  multicte::GravaLogErroMultiCTE(sessao, protocolo, texto, Complementar(tipo));
}

void ConfereLayoutCTe(data::TDatabase& sessao, const std::string& xml,
                      const rtl::Variant& idDocumentoDestinado) {
  const geracaodfe::TVersaoDFe v = geracaodfe::VersaoDFe(xml, "CTE");
  if (v.gtve) {
    if (!idDocumentoDestinado.IsNull())
      geracaodfe::MarcaGTVe(sessao, idDocumentoDestinado.AsFloat());
    throw rtl::Exception("Tipo GTVe!");
  }
  if (!geracaodfe::VersaoAceita(v.versao, "CTE"))
    throw rtl::Exception(
        "Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe!");
}

// The window of the CT-e's layout, driven without a clerk: the newest one reads the document
// by itself; the older one reads it in its show, which it is never given.
namespace {

// No clerk waits on the booking: a message its windows would show (a field's rule, a check
// of the closing) is the booking's error instead, which the caller logs. A window the booking
// opens has its clerk again, and what it asks is asked.
class TSemDialogos : public vcl::TResponder {
 public:
  TSemDialogos() : anterior_(vcl::Responder()), instalado_(vcl::SetResponder(this)) {}
  ~TSemDialogos() override { vcl::SetResponder(instalado_); }
  TSemDialogos(const TSemDialogos&) = delete;
  TSemDialogos& operator=(const TSemDialogos&) = delete;

  vcl::DialogReply Ask(const vcl::DialogRequest& r) override {
    const bool mensagem = r.kind == vcl::DialogKind::MessageDlg ||
                          r.kind == vcl::DialogKind::ShowMessage ||
                          r.kind == vcl::DialogKind::MessageBox;
    if (modais_ == 0 && mensagem) throw rtl::Exception(r.text);
    return anterior_.Ask(r);
  }
  void RunModal(vcl::TForm& form) override {
    ++modais_;
    struct Fim {
      int& n;
      ~Fim() { --n; }
    } fim{modais_};
    anterior_.RunModal(form);
  }

 private:
  vcl::TResponder& anterior_;
  vcl::TResponder* instalado_;
  int modais_ = 0;
};

template <class TJanela>
std::int64_t LancaCTeNaJanela(vcl::TComponent* dono, const multicte::TImportacaoCTe& d,
                              bool abreNota) {
  constexpr bool kSegunda = std::is_same_v<TJanela, TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>;
  // Whatever happens, the next clerk's import asks again.
  struct TSemClerk {
    bool lista = vImportacaoAutomatica, janela = ImportacaoAutomatica;
    ~TSemClerk() {
      vImportacaoAutomatica = lista;
      ImportacaoAutomatica = janela;
    }
  } semClerk;
  TSemDialogos semDialogos;
  // The booking, its closing included, changes no setting: the install's are read once for it.
  TConfiguracaoDaOperacao configuracao;
  // The platform hands over the carrier's document: it is checked as a clerk's file is.
  importacaoxml::ConfereAutenticidade(d.xml, "CTE");
  std::unique_ptr<TJanela> j(vcl::Create<TJanela>(dono));
  j->CodigoEmpresa = static_cast<double>(d.codigoEmpresa);
  j->UfEmpresa = d.ufEmpresa;
  j->nChaveAcesso = d.chaveAcesso;
  j->nEspecie = d.especie.empty() ? std::string("CTE") : d.especie;
  if constexpr (!kSegunda) j->AbreNotaGravada = abreNota;
  // The window's creation cleared them.
  ImportacaoAutomatica = true;
  vImportacaoAutomatica = true;
  j->XMLDocument1.SetActive(false);
  j->XMLDocument1.SetXML(d.xml);
  j->ExecutaWS("CTE");
  if constexpr (kSegunda) {
    j->FormShow(j.get());
  } else {
    j->HabilitaDesabilitaImpostoEntradaAutomatico();
    j->CarregaDadosNotaFiscal();
  }
  j->edt_DataEmi->SetDate(d.dataEmissao);
  j->edt_Data->SetDate(d.dataEntrada);
  j->edt_CategoriaEntrada->SetText(std::to_string(d.categoriaEntrada));
  j->edt_CategoriaEntradaExit(j->edt_CategoriaEntrada);
  if constexpr (!kSegunda) {
    j->MultiCte_CONTA = static_cast<double>(d.conta);
    j->MultiCte_OBJETO_CUSTO = static_cast<double>(d.objetoCusto);
    j->MultiCte_DESCR_CONTA_CONTABIL_MC = d.descricaoConta;
    j->MultiCte_DESCR_OBJETO_CUSTO_MC = d.descricaoObjetoCusto;
  }
  j->B_GravaClick(j->B_Grava);
  // A booking that stopped without a word has booked nothing: that is no success.
  if (!j->NotaGravada) throw rtl::Exception("A nota do CTe " + d.chaveAcesso + " não foi gravada.");
  return static_cast<std::int64_t>(j->SequencialNotaEntrada);
}
}  // namespace

std::int64_t LancaCTe(vcl::TComponent* dono, const multicte::TImportacaoCTe& d, bool abreNota) {
  if (d.geracao != multicte::TGeracaoImportacao::V3)
    return LancaCTeNaJanela<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(dono, d, abreNota);
  return LancaCTeNaJanela<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(dono, d, abreNota);
}

std::int64_t ImportaCTePlataforma(data::TDatabase&, vcl::TComponent* dono,
                                  const multicte::TImportacaoCTe& dados) {
  // The booking closes and opens the note through an intake list: one lives around it.
  std::unique_ptr<TF_Nota_Entrada_Novo> lista;
  if (!F_Nota_Entrada_Novo) {
    lista.reset(vcl::Create<TF_Nota_Entrada_Novo>(dono));
    if (lista->vAtivaCadNotaEntrada) {
      F_Nota_Entrada_Novo = lista.get();
      lista->FormShow(lista.get());
    } else {
      lista.reset();
    }
  }
  return LancaCTe(dono, dados, false);
}

}  // namespace multictentrada
