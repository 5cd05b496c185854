#include "manifests/U_ImpressaoFreteCTRC.h"

#include <functional>
#include <string>

#include "frame/DataModuleLibrary.h"
#include "frame/FretesCTRC.h"
#include "platform/data/DBTables.h"
#include "platform/print/RDprint.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/DBGrids.h"

namespace {

using print::TRDprint;

std::string Campo(data::TDataSet& q, const char* nome) {
  return q.FieldByName(nome)->AsString();
}

std::string Numero(data::TDataSet& q, const char* nome, const char* mascara) {
  return rtl::FormatFloat(mascara, q.FieldByName(nome)->AsFloat());
}

// Address, city, state, CPF/CNPJ and registration of a party: its own columns, or those of
// its rural property.
struct TParte {
  std::string endereco, cidade, uf, cpf, inscricao;
  bool rural = false;
};

TParte Propriedade(TF_Fretes_CTRC& j, const char* id) {
  data::TQuery& p = j.Q_PropriedadeRural();
  p.Close();
  p.ParamByName("Propriedade")->SetValue(j.Q_Fretes().FieldByName(id)->Value());
  p.Open();
  TParte r;
  r.rural = true;
  r.endereco = Campo(p, "Propriedade");
  r.cidade = Campo(p, "Cidade");
  r.uf = Campo(p, "UF");
  r.cpf = Campo(p, "CPF");
  r.inscricao = Campo(p, "Inscricao");
  return r;
}

TParte Remetente(TF_Fretes_CTRC& j) {
  data::TDataSet& q = j.Q_Fretes();
  if (q.FieldByName("PROPRIEDADE_RURAL_REMETENTE")->AsInteger() == 1)
    return Propriedade(j, "ID_PROPRIEDADE_REMETENTE");
  return {Campo(q, "END_REMETENTE"), Campo(q, "CID_REMETENTE"), Campo(q, "UF_REMETENTE"),
          Campo(q, "CPF_CNPJ_REMETENTE"), Campo(q, "RG_INSC_REMETENTE")};
}

// The bill's own recipient address, city and state win over the fall-backs whenever set.
TParte Destinatario(TF_Fretes_CTRC& j) {
  data::TDataSet& q = j.Q_Fretes();
  TParte r;
  if (q.FieldByName("PROPRIEDADE_RURAL_DESTINATARIO")->AsInteger() == 1) {
    r = Propriedade(j, "ID_PROPRIEDADE_DESTINATARIO");
  } else {
    r = {Campo(q, "END_DESTIN"), Campo(q, "CID_DESTIN"), Campo(q, "UF_DESTIN"),
         Campo(q, "CPF_CNPJ_DESTINATARIO"), Campo(q, "RG_INSC_DESTINATARIO")};
  }
  auto proprio = [&](const char* nome, std::string& destino) {
    if (!q.FieldByName(nome)->IsNull()) destino = Campo(q, nome);
  };
  proprio("ENDERECO_DESTINATARIO", r.endereco);
  proprio("CIDADE_DESTINATARIO", r.cidade);
  proprio("UF_DESTINATARIO", r.uf);
  return r;
}

std::string Observacao(TF_Fretes_CTRC& j) {
  return j.RemoveChar(rtl::Trim(Campo(j.Q_Fretes(), "OBSERVACAO")));
}

// The collection kind of the titles of the bill's outbound invoice; "AV" (cash) without any.
std::string TipoPagamento(data::TDataSet& fretes) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT DISTINCT TMP.tipo FROM ( SELECT EC.TIPO FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER"
      " RC, ZELTA_FIN.ESPECIE_COBRANCA EC, ZELTA_FIN.TITULO_RECEBER TR WHERE"
      " TR.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA AND TR.SEQUENCIAL_TITULO_RECEBER ="
      " RC.SEQUENCIAL_TITULO_RECEBER AND RC.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_FRETE ) TMP");
  q.ParamByName("SEQUENCIAL_NOTA_FRETE")
      ->SetValue(fretes.FieldByName("SEQUENCIAL_NOTA_SAIDA_FRETE")->Value());
  q.Open();
  return q.IsEmpty() ? std::string("AV") : q.Fields().Fields(0)->AsString();
}

void ImprimeDolmar(TF_Fretes_CTRC& j, TRDprint& rd) {
  data::TDataSet& q = j.Q_Fretes();
  std::string tipo = TipoPagamento(q);
  rd.Imp(2, 120, Campo(q, "CODIGO_NATUREZA_OPERACAO"));
  rd.Imp(3, 120, Numero(q, "NUMERO_CTRC", "000000"));
  rd.Imp(4, 120, Campo(q, "DATA_EMISSAO"));

  TParte rem = Remetente(j);
  rd.Imp(8, 12, Campo(q, "NOME_REMETENTE"));
  rd.Imp(9, 12, rem.endereco);
  rd.Imp(10, 12, rem.cidade);
  rd.Imp(10, 60, rem.uf);
  rd.Imp(11, 12, rem.inscricao);
  rd.Imp(11, 41, rem.cpf);

  TParte dest = Destinatario(j);
  rd.Imp(8, 81, Campo(q, "NOME_DESTINATARIO"));
  rd.Imp(9, 81, dest.endereco);
  rd.Imp(10, 81, dest.cidade);
  rd.Imp(10, 130, dest.uf);
  // The form's box for a rural producer's registration starts one column earlier.
  if (dest.rural)
    rd.Imp(11, 80, dest.inscricao);
  else
    rd.Imp(11, 81, dest.inscricao);
  rd.Imp(11, 110, dest.cpf);

  rd.Imp(13, 12, Campo(q, "NOME_CONSIGNATARIO"));
  rd.Imp(14, 12, Campo(q, "ENDERECO_CONSIGNATARIO"));
  rd.Imp(15, 12, Campo(q, "CIDADE_CONSIGNATARIO"));
  rd.Imp(15, 60, Campo(q, "UF_CONSIGNATARIO"));

  bool pago = q.FieldByName("QUEMPAGA")->AsInteger() == 0;
  int coluna = tipo == "AV" ? (pago ? 24 : 30) : (pago ? 50 : 57);
  rd.Imp(17, coluna, "X");

  rd.ImpD(20, 11, Numero(q, "PESO_FRETE", "0.00"));
  rd.ImpD(20, 29, Numero(q, "VALOR_SUBTOTAL", "0.00"));
  rd.ImpD(20, 43, "0,00");
  rd.ImpD(20, 56, "0,00");
  rd.ImpD(20, 66, Numero(q, "VALOR_DESPESAS", "0.00"));
  rd.ImpD(20, 76, Numero(q, "VALOR_OUTROS", "0.00"));
  rd.ImpD(20, 94, Numero(q, "VALOR_TOTAL", "0.00"));
  rd.ImpD(20, 110, Numero(q, "BASE_CALCULO", "0.00"));
  rd.ImpD(20, 119, Numero(q, "ALIQUOTA", "0.0"));
  rd.ImpD(20, 132, Numero(q, "VALOR_ICMS", "0.00"));

  rd.Imp(23, 3, Campo(q, "DESCRICAO_NATUREZA"));
  rd.Imp(23, 25, Numero(q, "QTDE_VOLUMES", "0"));
  rd.Imp(23, 37, Campo(q, "ESPECIE"));
  rd.ImpD(23, 63, Numero(q, "PESO_FATURA", "0.00"));
  rd.ImpD(23, 84, Numero(q, "TOTAL_FATURA", "0.00"));
  rd.Imp(25, 3, Numero(q, "NOTA_SAIDA_TRANSPORTADA", "000000"));
  rd.Imp(28, 6, Observacao(j));
}

void ImprimeCorvane(TF_Fretes_CTRC& j, TRDprint& rd) {
  using print::comp17;
  using print::normal;
  data::TDataSet& q = j.Q_Fretes();
  auto n = [&](int l, int c, const std::string& t) { rd.ImpF(l, c, t, normal); };
  auto nd = [&](int l, int c, const std::string& t) { rd.ImpD(l, c, t, normal); };
  auto c17 = [&](int l, int c, const std::string& t) { rd.ImpF(l, c, t, comp17); };
  auto c17d = [&](int l, int c, const std::string& t) { rd.ImpD(l, c, t, comp17); };

  n(6, 86, Campo(q, "CODIGO_NATUREZA_OPERACAO"));
  std::string emissao = Campo(q, "DATA_EMISSAO");
  n(8, 83, emissao.substr(0, 2));
  n(8, 90, emissao.size() > 3 ? emissao.substr(3, 2) : "");
  n(8, 97, emissao.size() > 6 ? emissao.substr(6, 4) : "");

  TParte rem = Remetente(j);
  n(10, 11, Campo(q, "NOME_REMETENTE"));
  n(12, 11, rem.endereco);
  n(13, 11, rem.cidade);
  n(13, 76, rem.uf);
  n(14, 11, rem.cpf);
  n(15, 11, rem.inscricao);

  TParte dest = Destinatario(j);
  n(17, 11, Campo(q, "NOME_DESTINATARIO"));
  n(19, 11, dest.endereco);
  n(20, 11, dest.cidade);
  n(20, 76, dest.uf);
  n(21, 11, dest.cpf);
  n(22, 11, dest.inscricao);

  n(24, q.FieldByName("QUEMPAGA")->AsInteger() == 0 ? 12 : 24, "X");
  n(24, 63,
    q.FieldByName("CIDADE_DESTINATARIO")->IsNull() ? Campo(q, "CID_DESTIN")
                                                   : Campo(q, "CIDADE_DESTINATARIO"));

  c17(28, 1, Campo(q, "DESCRICAO_NATUREZA"));
  n(28, 29, Numero(q, "QTDE_VOLUMES", "0"));
  n(28, 42, Campo(q, "ESPECIE"));
  nd(28, 71, Numero(q, "PESO_FATURA", "0.00"));
  nd(28, 83, Campo(q, "M3_LITROS"));
  n(28, 86, Numero(q, "NOTA_SAIDA_TRANSPORTADA", "000000"));
  nd(28, 130, Numero(q, "TOTAL_FATURA", "0.00"));

  c17d(32, 16, Numero(q, "PESO_FRETE", "0.00"));
  nd(32, 35, Numero(q, "VALOR_SUBTOTAL", "0.00"));
  c17d(32, 47, Numero(q, "VALOR_SEC_CAT", "0.00"));
  c17d(32, 58, Numero(q, "VALOR_DESPESAS", "0.00"));
  c17d(32, 67, Numero(q, "VALOR_PEDAGIO", "0.00"));
  c17d(32, 76, Numero(q, "VALOR_OUTROS", "0.00"));
  nd(32, 94, Numero(q, "VALOR_TOTAL", "0.00"));
  nd(32, 110, Numero(q, "BASE_CALCULO", "0.00"));
  nd(32, 119, Numero(q, "ALIQUOTA", "0.0"));
  nd(32, 130, Numero(q, "VALOR_ICMS", "0.00"));
  c17(34, 82, Observacao(j));

  n(36, 10, Campo(q, "RAZAO_SOCIAL_TRANSPORTADORA"));
  n(36, 78, Campo(q, "NOME_MOTORISTA"));
  n(37, 10, Campo(q, "ENDERECO_TRANSPORTADORA"));
  n(37, 78, Campo(q, "CNH_MOTORISTA"));
  n(37, 105, Campo(q, "RG_MOTORISTA"));
  n(38, 10, Campo(q, "CIDADE_TRANSPORTADORA"));
  n(38, 78, Campo(q, "PLACA"));
  n(38, 112, Campo(q, "PLACA_CARRETA"));
  n(39, 10, Campo(q, "CGC_TRANSPORTADORA"));
  n(39, 47, Campo(q, "TELEFONE_TRANSPORTADORA"));
  n(39, 78, Campo(q, "CIDADE_PLACA"));
  n(40, 78, Campo(q, "FONE_MOTORISTA"));
  n(40, 105, Campo(q, "CPF_MOTORISTA"));
}

// Walks the grid's selection, one page per bill; the printer is closed and the list reloaded
// also when a bill fails.
void ImprimeSelecionados(TF_Fretes_CTRC& j, int linhasPorPagina,
                         const std::function<void(TF_Fretes_CTRC&, TRDprint&)>& imprime) {
  TRDprint& rd = j.RDprint1();
  rd.TamanhoQteLPP = print::Seis;
  rd.FonteTamanhoPadrao = print::S17cpp;
  rd.TamanhoQteColunas = 140;
  rd.TamanhoQteLinhas = linhasPorPagina;
  rd.Abrir();
  try {
    vcl::TBookmarkList& selecao = j.DBGrid1SelectedRows();
    for (int i = 0; i < selecao.Count(); ++i) {
      j.Q_Fretes().GotoBookmark(selecao.Items(i));
      if (i > 0) rd.Novapagina();
      imprime(j, rd);
    }
  } catch (...) {
    rd.Fechar();
    j.FiltrarTipo();
    throw;
  }
  rd.Fechar();
  j.FiltrarTipo();
}

}  // namespace

void ImprimeFreteCTRCDolmar(TF_Fretes_CTRC*& janela) {
  ImprimeSelecionados(*janela, 36, ImprimeDolmar);
}

void ImprimeFreteCTRCCorvane(TF_Fretes_CTRC*& janela) {
  ImprimeSelecionados(*janela, 48, ImprimeCorvane);
}
