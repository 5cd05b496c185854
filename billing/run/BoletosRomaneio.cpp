#include "billing/run/BoletosRomaneio.h"

#include <utility>

#include "frame/routines/Consulta.h"
#include "edoc/manager/U_eDoc.h"
#include "finance/slips/U_EdocImpressaoBoleto.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/vcl/Forms.h"

namespace {

constexpr std::int64_t kChaveNotas = 7;
constexpr std::int64_t kChaveNotasSaida = 9;

TGeraBoletosRomaneio& Gerador() {
  static TGeraBoletosRomaneio g;
  return g;
}

rtl::Variant Numero(std::int64_t n) {
  return rtl::Variant(static_cast<long long>(n));
}

}  // namespace

void PreparaNotasRomaneio(data::TQuery& q) {
  q.SetSQLText(
      "SELECT N.ID_NOTA_FISCAL, N.SEQUENCIAL_NOTA_SAIDA\n"
      "  FROM ZELTA_MAT.NOTA_SAIDA N\n"
      " WHERE N.SEQUENCIAL_ROMANEIO IN\n"
      "       (SELECT R.SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO R\n"
      "         WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "            OR R.SEQUENCIAL_ROMANEIO_MESTRE = :SEQUENCIAL_ROMANEIO)\n"
      " ORDER BY N.SEQUENCIAL_NOTA_SAIDA");
}

void PreparaDocumentosFinanceiros(data::TQuery& q) {
  q.SetSQLText(
      "SELECT N.CODIGO_EMPRESA, R.DISTRIBUIR, R.SEQUENCIAL_ROMANEIO,\n"
      "       (SELECT COUNT(*)\n"
      "          FROM ZELTA_VEN.PEDIDO PR\n"
      "          JOIN ZELTA_FIN.REPRESENTANTE REP\n"
      "            ON REP.CODIGO_REPRESENTANTE = PR.CODIGO_REPRESENTANTE\n"
      "          JOIN ZELTA_VEN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = REP.ID_TIPO_COMISSAO\n"
      "          JOIN ZELTA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = PR.CODIGO_CLIENTE\n"
      "         WHERE PR.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
      "           AND TC.COMPOSICAO = 'R'\n"
      "           AND REP.ID_ENTIDADE = CL.ID_ENTIDADE) ZAVARUDI,\n"
      "       CASE WHEN EC.TIPO = 'CA' THEN 'S' ELSE 'N' END DUPLICATA\n"
      "  FROM ZELTA_MAT.NOTA_SAIDA N\n"
      "  LEFT JOIN ZELTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
      "  LEFT JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
      "  LEFT JOIN ZELTA_FIN.ESPECIE_COBRANCA EC\n"
      "    ON EC.ID_ESPECIE_COBRANCA = NVL(P.ID_ESPECIE_COBRANCA, N.ID_ESPECIE_COBRANCA)\n"
      " WHERE N.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 7)\n"
      " ORDER BY N.SEQUENCIAL_NOTA_SAIDA DESC");
}

bool BoletosHomologadosNotas() {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT G.ID_ESPECIE_COBRANCA, G.CONTA, CC.NUMERO_CONTA || '-' || CC.DIGITO NUMERO_CONTA\n"
      "  FROM (SELECT DISTINCT T.ID_ESPECIE_COBRANCA,\n"
      "               NVL(T.SEQ_CONTA_CORRESPONDENTE,\n"
      "                   NVL(T.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)) CONTA\n"
      "          FROM ZELTA_FIN.TITULO_RECEBER T\n"
      "          JOIN ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"
      "            ON RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
      "          JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = "
      "RT.SEQUENCIAL_NOTA_SAIDA\n"
      "          LEFT JOIN ZELTA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO\n"
      "         WHERE N.ID_NOTA_FISCAL IN\n"
      "               (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 7)) G\n"
      "  LEFT JOIN ZELTA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = G.CONTA\n"
      " ORDER BY G.ID_ESPECIE_COBRANCA, G.CONTA");
  q.Open();
  if (q.IsEmpty()) return false;
  for (; !q.Eof(); q.Next()) {
    data::TField* conta = q.FieldByName("CONTA");
    data::TField* numero = q.FieldByName("NUMERO_CONTA");
    if (!BoletoHomologado(numero->IsNull() ? std::string() : numero->AsString(), true,
                          q.FieldByName("ID_ESPECIE_COBRANCA")->AsInteger(),
                          conta->IsNull() ? 0 : conta->AsInteger()))
      return false;
  }
  return true;
}

void DefineGeraBoletosRomaneio(TGeraBoletosRomaneio gerador) {
  Gerador() = std::move(gerador);
}

void GeraBoletosNotasRomaneio(data::TQuery& notas, data::TQuery& documentos,
                              bool somenteLinhaDigitavel, std::int64_t romaneio) {
  TF_eDocImpressaoBoleto* janela = nullptr;
  TF_eDoc* edoc = nullptr;
  auto libera = [&] {
    if (edoc) {
      edoc->Free();
      if (F_eDoc == edoc) F_eDoc = nullptr;
      edoc = nullptr;
    }
    LimpaClausulaIn(kChaveNotas);
    LimpaClausulaIn(kChaveNotasSaida);
    if (janela) {
      janela->Free();
      if (F_eDocImpressaoBoleto == janela) F_eDocImpressaoBoleto = nullptr;
      janela = nullptr;
    }
  };
  try {
    notas.Close();
    notas.ParamByName("SEQUENCIAL_ROMANEIO")->SetValue(Numero(romaneio));
    notas.Open();
    LimpaClausulaIn(kChaveNotas);
    LimpaClausulaIn(kChaveNotasSaida);
    bool possuiNotas = false;
    for (; !notas.Eof(); notas.Next()) {
      possuiNotas = true;
      data::TField* nfe = notas.FieldByName("ID_NOTA_FISCAL");
      if (!nfe->IsNull()) InsereClausulaIn(kChaveNotas, Numero(nfe->AsInteger()));
      InsereClausulaIn(kChaveNotasSaida,
                       Numero(notas.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsInteger()));
    }
    documentos.Close();
    documentos.Open();
    janela = vcl::Create<TF_eDocImpressaoBoleto>(vcl::Application);
    F_eDocImpressaoBoleto = janela;
    janela->Faturamento = 1;
    janela->Empresa =
        documentos.IsEmpty() ? 0 : documentos.FieldByName("CODIGO_EMPRESA")->AsFloat();
    if (possuiNotas) {
      edoc = vcl::Create<TF_eDoc>(vcl::Application);
      if (BoletosHomologadosNotas()) {
        if (Gerador())
          Gerador()(*janela, somenteLinhaDigitavel);
        else
          janela->GerenciarGeracaoBoleto(opVisualizar, false, somenteLinhaDigitavel);
      }
    }
  } catch (...) {
    libera();
    throw;
  }
  libera();
}

void AtualizaLinhaDigitavel(std::int64_t romaneio, std::int64_t empresa) {
  // The host's block commits here; inside the run that would keep the invoices of a run the
  // webhook later refuses, so the run's own commit covers it.
  ExecutaComando(
      "BEGIN ZELTA_NFE.pkg_nota_fiscal.atualiza_linha_digitavel(:p_sequencial_romaneio,"
      " :p_codigo_empresa); END;",
      {{"p_sequencial_romaneio", Numero(romaneio)}, {"p_codigo_empresa", Numero(empresa)}});
}
