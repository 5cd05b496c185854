#include "finance/slips/ConteudoBoleto.h"

#include <cstdlib>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/rtl/SysUtils.h"

const TRegrasBoleto kRegrasEmissaoBoleto{true, true, true, true, true, true, true, true};
const TRegrasBoleto kRegrasImpressaoLaser{false, false, false, false, false, false, false, false};

namespace campo {

std::string Texto(const data::TDataSet& q, const char* nome) {
  const data::TField* f = q.FieldByName(nome);
  return f->IsNull() ? std::string() : f->AsString();
}
double Numero(const data::TDataSet& q, const char* nome) {
  const data::TField* f = q.FieldByName(nome);
  return f->IsNull() ? 0.0 : f->AsFloat();
}
long long Inteiro(const data::TDataSet& q, const char* nome) {
  const data::TField* f = q.FieldByName(nome);
  return f->IsNull() ? 0 : f->AsInteger();
}
rtl::TDateTime Data(const data::TDataSet& q, const char* nome) {
  const data::TField* f = q.FieldByName(nome);
  return f->IsNull() ? rtl::TDateTime(0.0) : f->AsDateTime();
}

}  // namespace campo

namespace {

using campo::Data;
using campo::Inteiro;
using campo::Numero;
using campo::Texto;
using data::TDataSet;

std::string TextoVariant(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

// The digits of the text zero-filled to at least n places.
std::string DigitosComZeros(const std::string& texto, size_t n) {
  std::string d = ApenasDigitos(texto);
  if (d.size() < n) d.insert(0, n - d.size(), '0');
  return d;
}

std::string Substitui(std::string texto, const std::string& antigo, const std::string& novo) {
  size_t pos = 0;
  while ((pos = texto.find(antigo, pos)) != std::string::npos) {
    texto.replace(pos, antigo.size(), novo);
    pos += novo.size();
  }
  return texto;
}

std::string Configuracao(const char* nome, const char* padrao) {
  const char* v = std::getenv(nome);
  return v ? v : padrao;
}

}  // namespace

void TConteudoBoleto::AbreAgencia() {
  data::TQuery& ag = *f_.Agencia;
  ag.Close();
  ag.ParamByName("SEQUENCIAL_CONTA_CORRENTE")
      ->SetValue(f_.Titulo->FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value());
  ag.ParamByName("SEQ_CONTA_CORRESPONDENTE")
      ->SetValue(f_.Titulo->FieldByName("SEQ_CONTA_CORRESPONDENTE")->Value());
  ag.Open();
}

std::string TConteudoBoleto::SubstituiVariaveis(const std::string& observacao, int OpcaoValor,
                                                int gerarObsPadrao) {
  const TDataSet& q = *f_.Titulo;
  std::string texto = observacao;
  const rtl::Variant titulo = q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value();
  // Each step keeps the text as it was when its look-up or conversion fails.
  auto passo = [&texto](auto&& f) {
    try {
      texto = f(texto);
    } catch (const std::exception&) {
    }
  };
  auto consulta = [&titulo](const char* sql) {
    data::TQuery c(&Database1());
    c.SetSQLText(sql);
    c.ParamByName("T")->SetValue(titulo);
    c.Open();
    return c.Eof() || c.Fields()[0]->IsNull() ? std::string() : c.Fields()[0]->AsString();
  };
  auto num = [&q](const char* nome, const char* formato) {
    return rtl::FormatFloat(formato, Numero(q, nome));
  };
  passo([&](const std::string& t) {
    if (t.find("<numero nota>") == std::string::npos) return t;
    return Substitui(
        t, "<numero nota>",
        consulta("SELECT MIN(NS.NOTA_SAIDA) FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER"
                 " R, ZELTA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_NOTA_SAIDA ="
                 " R.SEQUENCIAL_NOTA_SAIDA AND R.SEQUENCIAL_TITULO_RECEBER = :T"));
  });
  passo([&](const std::string& t) {
    if (t.find("<numero pedido>") == std::string::npos) return t;
    return Substitui(
        t, "<numero pedido>",
        consulta("SELECT MIN(P.NUMERO_PEDIDO) FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER"
                 " R, ZELTA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO ="
                 " R.SEQUENCIAL_PEDIDO AND R.SEQUENCIAL_TITULO_RECEBER = :T"));
  });
  passo([&](const std::string& t) {
    return Substitui(Substitui(t, "<codigo cliente>", Texto(q, "CODIGO_CLIENTE")),
                     "<codigo agente>", Texto(q, "CODIGO_REPRESENTANTE"));
  });
  ObservacaoValorAbatimento = texto.find("<valor abatimento>") != std::string::npos ? 1 : 0;
  passo([&](const std::string& t) {
    const double abatimento = Numero(q, "DESCONTO_ABATIMENTO");
    std::string valor;
    if (gerarObsPadrao == 1 || !r_.MarcadoresEstendidos) {
      if (abatimento > 0 && OpcaoValor == 0)
        valor = " Conceder Abatimento de R$" + rtl::FormatFloat(",0.00", abatimento) +
                " sobre o Valor do Título";
    } else {
      valor = rtl::FormatFloat(",0.00", abatimento);
    }
    return Substitui(t, "<valor abatimento>", valor);
  });
  passo([&](const std::string& t) {
    return Substitui(t, "<valor_multa>",
                     r_.MarcadoresEstendidos ? num("VALOR_MULTA", "####0.00")
                                             : rtl::FloatToStr(Numero(q, "VALOR_MULTA")));
  });
  if (!r_.MarcadoresEstendidos) return texto;
  ObservacaoDiasProtesto = texto.find("<dias protesto>") != std::string::npos ? 1 : 0;
  passo([&](const std::string& t) {
    const long long dias = Inteiro(q, "DIAS_PROTESTO");
    std::string valor;
    if (gerarObsPadrao == 1) {
      if (dias > 0)
        valor = "Sujeito a Protesto após " + std::to_string(dias) + " dias do Vencimento";
    } else {
      valor = std::to_string(dias);
    }
    return Substitui(t, "<dias protesto>", valor);
  });
  passo([&](const std::string& t) {
    std::string r = Substitui(t, "<valor multa>", num("VALOR_MULTA", "####0.00"));
    r = Substitui(r, "<multa>", num("MULTA", "####0.00"));
    return Substitui(r, "<percentual multa>", num("MULTA", "####0.00"));
  });
  passo([&](const std::string& t) {
    return Substitui(Substitui(t, "<valor mora diaria>", num("MORA_DIARIA", "####0.00")),
                     "<percentual mora diaria>", num("PERCENTUAL_MORA_DIARIA", "####0.00"));
  });
  passo([&](const std::string& t) {
    return Substitui(Substitui(t, "<valor desconto>", num("VALOR_DESCONTO", "####0.00")),
                     "<percentual desconto>", num("DESCONTO", "####0.00"));
  });
  passo([&](const std::string& t) {
    const data::TField* f = q.FieldByName("DATA_DESCONTO");
    return Substitui(
        t, "<data desconto>",
        f->IsNull() ? std::string() : rtl::FormatDateTime("dd/mm/yyyy", f->AsDateTime()));
  });
  passo([&](const std::string& t) {
    return Substitui(t, "<data protesto>", Texto(q, "DATA_PROTESTO"));
  });
  return texto;
}

void TConteudoBoleto::PreencheTitulo(TBltTitulo& t, int OpcaoValor) {
  const TDataSet& q = *f_.Titulo;
  const TDataSet& ag = *f_.Agencia;
  const TDataSet& ced = *f_.Cedente;
  const long long banco = f_.CodigoBanco.IsNull() ? 0 : f_.CodigoBanco.AsInteger();
  const bool estendido = r_.CedenteEstendido;

  if (q.FieldByName("LOCAL_PAGAMENTO")->IsNull())
    t.LocalPagamento =
        banco == 341 ? "APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ" : Texto(q, "CIDADE");
  else
    t.LocalPagamento = Texto(q, "LOCAL_PAGAMENTO");
  if (estendido) t.Cedente.LinhaDigitavelRecibPagador = Texto(q, "LINHA_DIGITAVEL_RECIB_PAGADOR");
  t.DataVencimento = Data(q, "DATA_VENCIMENTO");
  t.DataJuliana = Texto(q, "VENCIMENTO_JULIANO");
  t.Parcela = Texto(q, "PARCELA");
  t.TipoIdentificadorBoleto = static_cast<int>(Inteiro(q, "TIPO_IDENTIFICADOR_BOLETO"));
  t.CobrancaRegistrada = static_cast<int>(Inteiro(q, "COBRANCA_REGISTRADA"));
  t.Cedente.ContaBancaria.Banco.SetCodigo(banco == 107 || banco == 741 ? "237"
                                                                       : Texto(q, "CODIGO_BANCO"));
  t.Cedente.Nome =
      Texto(q, "NOME_CEDENTE").empty() ? Texto(ced, "CEDENTE") : Texto(q, "NOME_CEDENTE");
  if (estendido && banco == 604) t.Cedente.Nome = Texto(q, "NOME_BENEFICIARIO");
  if (Inteiro(q, "IMPRIME_ENDERECO_CEDENTE") == 1)
    t.Cedente.EnderecoCedente = Texto(q, "ENDERECO_CEDENTE");
  t.Cedente.IdentificacaoEmpresa = Texto(q, "IDENTIFICACAO_EMPRESA_COBRANCA");
  if (estendido) t.Cedente.CodigoEmpresaBanco = Texto(q, "CODIGO_EMPRESA_BANCO");
  if (estendido && banco == 707) {
    t.Cedente.CodigoCedente = DigitosComZeros(Texto(q, "CODIGO_CEDENTE_DAYCOVAL"), 9);
    t.Cedente.DigitoCodigoCedente = Texto(q, "DIGITO_CEDENTE_DAYCOVAL");
    t.Cedente.CodigoConvenio = Texto(q, "OPERACAO_DAYCOVAL");
  } else if (estendido && banco == 224) {
    t.Cedente.CodigoCedente = DigitosComZeros(Texto(q, "CODIGO_CEDENTE"), 9);
    t.Cedente.DigitoCodigoCedente = Texto(q, "DIGITO_CEDENTE");
    t.Cedente.CodigoConvenio = Texto(q, "OPERACAO_DAYCOVAL");
  } else {
    const std::string codigo = Texto(q, "CODIGO_CEDENTE");
    t.Cedente.CodigoCedente =
        DigitosComZeros(codigo, estendido && banco == 33 && codigo.size() <= 7 ? 7 : 9);
    t.Cedente.DigitoCodigoCedente = Texto(q, "DIGITO_CEDENTE");
    t.Cedente.CodigoConvenio = Texto(q, "CODIGO_EMPRESA_BANCO");
  }
  if (estendido)
    t.Cedente.Cedente7posicoes = banco == 104 && Texto(q, "CODIGO_CEDENTE").size() == 7;
  TBltContaBancaria& conta = t.Cedente.ContaBancaria;
  conta.NumeroConta = Texto(q, "CONTA_CORRENTE_DEFAULT");
  conta.DigitoConta = Texto(q, "DIGITO_CONTA_CORRENTE_DEFAULT");
  conta.TipoConta = Texto(q, "TIPO_CONTA");
  conta.BancoCorrespondente = TextoVariant(f_.BancoCorrespondente);
  conta.UsoBanco = Texto(q, "USO_BANCO_COBRANCA");
  conta.ImprimirDigitoBoleto = static_cast<int>(Inteiro(q, "IMPRIME_DIGITO_VERIFICADOR"));
  conta.CIP = Texto(q, "CIP");
  if (estendido) {
    conta.NossoNumeroRegraPadrao = static_cast<int>(Inteiro(q, "NOSSO_NUMERO_REGRA_PADRAO"));
    conta.BoletoResponsabilidade =
        Texto(q, "BOLETO_RESPONSABILIDADE").empty() ? "B" : Texto(q, "BOLETO_RESPONSABILIDADE");
  }
  t.AceiteDocumento = Texto(q, "ACEITE_COBRANCA") == "S" ? adSim : adNao;
  if (estendido && (banco == 246 || banco == 643))
    t.Cedente.CodigoConvenio = Texto(q, "CODIGO_CONVENIO_PAGAMENTO");
  if (banco == 453) {
    const std::string id = Texto(q, "IDENTIFICACAO_EMPRESA_COBRANCA");
    auto parte = [&id](size_t inicio, size_t n) {
      return inicio < id.size() ? id.substr(inicio, n) : std::string();
    };
    conta.TipoContrato = parte(4, 2);
    conta.NumeroContrato = parte(6, 7);
    conta.DigitoContrato = parte(13, 1);
  }
  if (conta.BancoCorrespondente == "320") {
    t.Cedente.RazaoSocial = Texto(ced, "CEDENTE");
    t.Cedente.NumeroCPFCGC = NumeroQuinzeDigitos(Texto(ced, "CGC"));
    t.Cedente.Endereco.Rua = Texto(ced, "ENDERECO");
    t.Cedente.Endereco.CEP = Texto(ced, "CEP");
    t.Cedente.Endereco.Bairro = Texto(ced, "BAIRRO");
    t.Cedente.Endereco.Cidade = Texto(ced, "CIDADE");
    t.Cedente.Endereco.Estado = Texto(ced, "UF");
  }
  if (conta.Banco.Codigo() == "399" && Inteiro(q, "COBRANCA_REGISTRADA") == 0) {
    t.Cedente.Endereco.Rua = Texto(q, "ENDERECO_CEDENTE");
    t.Cedente.Endereco.Complemento = Texto(q, "COMPLEMENTO_CEDENTE");
  }
  conta.CodigoAgencia = Texto(ag, "CODIGO_AGENCIA_DEFAULT");
  conta.DigitoAgencia = Texto(ag, "DIGITO_AGENCIA_DEFAULT");
  conta.CodigoAgenciaCorrespondente = Texto(ag, "CODIGO_AGENCIA_CORRESPONDENTE");
  conta.DigitoAgenciaCorrespondente = Texto(ag, "DIGITO_AGENCIA_CORRESPONDENTE");
  conta.NumeroContaCorrespondente = Texto(ag, "NUMERO_CONTA_CORRESPONDENTE");
  conta.DigitoContaCorrespondente = Texto(ag, "DIGITO_CONTA_CORRESPONDENTE");
  if (estendido) {
    conta.PostoAgencia = Texto(ag, "POSTO_AGENCIA");
    PostoAgencia = Texto(ag, "POSTO_AGENCIA");
    DadosAgenciaBoleto = conta.CodigoAgencia + "|" + conta.DigitoAgencia + "|" +
                         conta.CodigoAgenciaCorrespondente + "|" +
                         conta.DigitoAgenciaCorrespondente + "|" + conta.NumeroContaCorrespondente +
                         "|" + conta.DigitoContaCorrespondente;
  }
  t.DataDocumento = Data(q, "DATA_EMISSAO");
  t.NumeroDocumento =
      estendido ? NomeArquivoValido(Texto(q, "NUMERO_TITULO")) : Texto(q, "NUMERO_TITULO");
  t.DataProcessamento = rtl::Now();
  t.NossoNumero = f_.NossoNumero;

  const std::string carteiraImpressao = Texto(q, "CARTEIRA_IMPRESSAO");
  const long long registrada = Inteiro(q, "COBRANCA_REGISTRADA");
  if (!q.FieldByName("CARTEIRA_IMPRESSAO")->IsNull()) {
    if (banco == 741)
      t.Carteira = "19";
    else if (banco == 399 && registrada == 1 && Inteiro(q, "TIPO_COBRANCA_CARTEIRA") == 0)
      t.Carteira = "CSB";
    else if (banco == 399 && registrada == 0 && Inteiro(q, "TIPO_COBRANCA_CARTEIRA") == 0)
      t.Carteira = "CNR";
    else
      t.Carteira = carteiraImpressao;
  } else if (banco == 453) {
    t.Carteira = "CS-46";
  } else if (banco == 422 && f_.MetodoFaturamento == "METODO_H") {
    t.Carteira = "02";
  } else if (banco == 399) {
    t.Carteira = registrada == 1 ? "CSB" : "CNR";
  } else if (banco == 741) {
    t.Carteira = "19";
  } else {
    t.Carteira = Texto(q, "CARTEIRA");
  }
  t.ValorDocumento = Numero(q, "VALOR");
  if (OpcaoValor != 2) {
    const std::string& metodo = f_.MetodoFaturamento;
    if (metodo == "METODO_C" || metodo == "METODO_H" || metodo == "METODO_E") {
      t.ValorAbatimento = Numero(q, "VALOR_DESCONTO");
      if (metodo == "METODO_E") t.DataAbatimento = Data(q, "DATA_DESCONTO");
    } else {
      t.DataDesconto = Data(q, "DATA_DESCONTO");
      t.ValorDesconto = Numero(q, "VALOR_DESCONTO");
    }
    if (f_.CalculoMora == "METODO_C") {
      const double mora = Numero(q, "VALOR") * Numero(q, "MORA_DIARIA") / 100;
      // The engine keeps currency to four places.
      t.ValorMoraJuros = Arredonda(r_.MoraEmCentavos ? 2 : 4, mora);
    } else {
      t.ValorMoraJuros = Numero(q, "MORA_DIARIA");
    }
  }
  t.GeraObsevacaoPadraoVariaveis = 0;
  t.Instrucoes.Clear();
}

void TConteudoBoleto::Instrucoes(TBltTitulo& t, int OpcaoValor) {
  const TDataSet& q = *f_.Titulo;
  const std::string correspondente = t.Cedente.ContaBancaria.BancoCorrespondente;
  const long long banco = f_.CodigoBanco.IsNull() ? 0 : f_.CodigoBanco.AsInteger();
  const std::string& metodo = f_.MetodoFaturamento;
  ObservacaoTitulo.clear();

  data::TQuery& obs = *f_.ObservacaoBanco;
  obs.Close();
  const bool doCorrespondente =
      r_.ObservacaoNaContaDoTitulo ? !correspondente.empty() : correspondente == "320";
  if (doCorrespondente)
    obs.ParamByName("BANCO")->SetAsInteger(rtl::StrToInt(correspondente));
  else
    obs.ParamByName("BANCO")->SetValue(f_.CodigoBanco);
  obs.ParamByName("SEQUENCIAL_CONTA_CORRENTE")
      ->SetValue(r_.ObservacaoNaContaDoTitulo ? q.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value()
                                              : f_.SequencialConta);
  obs.Open();
  bool observacaoUsada = false;
  if (!obs.FieldByName("OBSERVACAO_BOLETO")->IsNull()) {
    if (correspondente != "320") t.Instrucoes.Add("  ");
    if (r_.MarcadoresEstendidos)
      t.GeraObsevacaoPadraoVariaveis = static_cast<int>(Inteiro(obs, "GERAR_OBS_PADRAO_VARIAVEIS"));
    ObservacaoBoleto = Texto(obs, "OBSERVACAO_BOLETO");
    ObservacaoTitulo =
        SubstituiVariaveis(ObservacaoBoleto, OpcaoValor, t.GeraObsevacaoPadraoVariaveis);
    t.Instrucoes.Add(ObservacaoTitulo);
    observacaoUsada = true;
  }
  const std::string especie = rtl::Trim(Texto(q, "ESPECIE_BOLETO"));
  if (especie == "DM") t.EspecieDocumento = edDuplicataMercantil;
  if (especie == "DMI") t.EspecieDocumento = edDuplicataMercantialIndicacao;

  if (metodo == "METODO_B" && Inteiro(q, "EMPRESA_LOCAL") == 1) {
    t.Instrucoes.Add("  ");
    t.Instrucoes.Add(Numero(q, "VALOR") > 300 ? "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO"
                                              : "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO");
    t.Instrucoes.Add("  ");
    t.Instrucoes.Add("C.N.P.J./CEDENTE - " + Texto(*f_.Cedente, "CGC"));
    t.Instrucoes.Add("  ");
    if (!observacaoUsada) {
      t.Instrucoes.Add("  ");
      t.Instrucoes.Add("  ");
    }
    t.Instrucoes.Add("(" + Texto(q, "CODIGO_CLIENTE_REPRESENTANTE") +
                     ") (NF: " + rtl::FormatFloat("0", Numero(q, "NOTA_SAIDA")) + ")");
  } else if (metodo == "METODO_E" && !observacaoUsada) {
    const std::string multa = "Apos o vencimento cobrar " + Texto(q, "MULTA") + "%";
    if (banco == 453) {
      t.EspecieDocumento = edFatura;
      if (OpcaoValor != 2) t.Instrucoes.Add(multa);
      t.Instrucoes.Add("Sujeito a protesto apos 05 dias do vencimento");
    } else if (correspondente != "320") {
      t.EspecieDocumento = edFatura;
      if (!r_.ProtestoAposOrdem) {
        t.Instrucoes.Add(multa);
        t.Instrucoes.Add("Sujeito a protesto apos 03 dias do vencimento");
        t.Instrucoes.Add("***Ordem de pagamento nao quita o boleto***");
      } else {
        if (banco != 1 && OpcaoValor != 2) t.Instrucoes.Add(multa);
        t.Instrucoes.Add("***Ordem de pagamento nao quita o boleto***");
        if (ObservacaoDiasProtesto == 0)
          t.Instrucoes.Add("Sujeito a protesto apos 03 dias do vencimento");
      }
    }
  } else if (metodo == "METODO_H" && banco == 107) {
    t.EspecieDocumento = edFatura;
    if (OpcaoValor != 2)
      t.Instrucoes.Add("Após o vencimento cobrar R$" +
                       rtl::FormatFloat(",0.00", Numero(q, "VALOR") * Numero(q, "MULTA")) +
                       " diários, referentes a mora.");
    t.Instrucoes.Add(
        "Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.");
  }
  if (OpcaoValor == 2 && r_.MarcadoresEstendidos) {
    t.Instrucoes.Add(
        "ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.");
    t.Instrucoes.Add("VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.");
  }

  // Payer, discount and guarantor.
  t.Sacado.Nome = Texto(q, "NOME_CLIENTE");
  const bool pessoaFisica = Texto(q, "TIPO_INSCRICAO") == "F";
  t.Sacado.TipoInscricao = pessoaFisica ? tiPessoaFisica : tiPessoaJuridica;
  t.Sacado.NumeroCPFCGC = pessoaFisica && r_.CpfComoLido
                              ? Texto(q, "CNPJ_CLIENTE")
                              : NumeroQuinzeDigitos(Texto(q, "CNPJ_CLIENTE"));
  t.Sacado.Endereco.Rua = Texto(q, "ENDERECO");
  t.Sacado.Endereco.CEP = Texto(q, "CEP");
  t.Sacado.Endereco.Bairro = Texto(q, "BAIRRO");
  t.Sacado.Endereco.Cidade = Texto(q, "CIDADE");
  t.Sacado.Endereco.Estado = Texto(q, "UF");
  const bool descontoNoBoleto =
      !f_.Parametros->Eof() && Inteiro(*f_.Parametros, "DESCONTO_ABATIMENTO_BOLETO") == 1;
  const bool jaNaObservacao = r_.AbatimentoDaObservacaoNaoRepete && ObservacaoValorAbatimento != 0;
  t.DescontoAbatimento = descontoNoBoleto && !jaNaObservacao ? Numero(q, "DESCONTO_ABATIMENTO") : 0;
  if (!f_.BancoCorrespondente.IsNull() || Inteiro(q, "IMPRIME_SACADOR_AVALISTA") == 1) {
    t.SacadoAvalista.Nome = Texto(q, "SACADOR_AVALISTA");
    if (r_.AvalistaDaConta) {
      const std::string digitos = ApenasDigitos(Texto(q, "SACADOR_AVALISTA_CNPJ"));
      t.SacadoAvalista.NumeroCPFCGC =
          digitos.empty() ? "000000000000000" : DigitosComZeros(digitos, 14);
    } else {
      t.SacadoAvalista.NumeroCPFCGC = NumeroQuinzeDigitos(Texto(q, "CNPJ"));
    }
  }
  if (!f_.ParametrosFinanceiro->Eof())
    t.ImprimeComprovanteEntrega =
        Inteiro(*f_.ParametrosFinanceiro, "IMPRIME_COMPROVANTE_ENTREGA") == 1 ? aSim : aNao;
}

// --------------------------------------------------------------- the bank-slip component

void TConteudoBoleto::ImprimeCobreBemX(const std::function<void(const std::string&)>& para) {
  if (f_.ParametrosFinanceiro->Eof() ||
      f_.ParametrosFinanceiro->FieldByName("CAMINHO_IMAGENS_COBREBEMX")->IsNull())
    para("É necessário informar o caminho das imagens nos Parâmetros Financeiro! ");
  CobreBemX = rtl::CreateOleObject("CobreBemX.ContaCorrente");
  ConfiguraContaCobreBemX(para);
  IncluiDocumentoCobreBemX(para);
  CobreBemX->Chama("ImprimeBoletosSemPreview");
}

void TConteudoBoleto::ConfiguraContaCobreBemX(const std::function<void(const std::string&)>&) {
  const TDataSet& q = *f_.Titulo;
  rtl::TObjetoAutomacao& cbx = *CobreBemX;
  AbreAgencia();
  const TDataSet& ag = *f_.Agencia;
  std::string agencia = Texto(ag, "CODIGO_AGENCIA_DEFAULT");
  if (!rtl::Trim(Texto(ag, "DIGITO_AGENCIA_DEFAULT")).empty())
    agencia += "-" + Texto(ag, "DIGITO_AGENCIA_DEFAULT");
  cbx.Set("CodigoAgencia", rtl::Variant(agencia));
  cbx.Set("NumeroContaCorrente", rtl::Variant(Texto(q, "CONTA_CORRENTE_DEFAULT") + "-" +
                                              Texto(q, "DIGITO_CONTA_CORRENTE_DEFAULT")));
  cbx.Set("CodigoCedente", rtl::Variant(rtl::Trim(Texto(q, "CODIGO_CEDENTE_FORMATADO"))));
  cbx.Set("InicioNossoNumero", rtl::Variant("1"));
  cbx.Set("FimNossoNumero", rtl::Variant("4"));
  cbx.Set("ProximoNossoNumero", rtl::Variant("2"));
  const std::string email = "PadroesBoleto.PadroesBoletoEmail.";
  cbx.Set(email + "SMTP.Servidor",
          rtl::Variant(Configuracao("ZELTA_COBREBEMX_SMTP_SERVIDOR", "localhost")));
  cbx.Set(email + "SMTP.Porta", rtl::Variant(25));
  cbx.Set(email + "SMTP.Usuario", rtl::Variant(Configuracao("ZELTA_COBREBEMX_SMTP_USUARIO", "")));
  cbx.Set(email + "SMTP.Senha", rtl::Variant(Configuracao("ZELTA_COBREBEMX_SMTP_SENHA", "")));
  cbx.Set(email + "URLImagensCodigoBarras",
          rtl::Variant(Configuracao("ZELTA_COBREBEMX_URL_IMAGENS", "")));
  cbx.Set(email + "URLLogotipo", rtl::Variant(Configuracao("ZELTA_COBREBEMX_URL_LOGOTIPO", "")));
  cbx.Set(email + "PadroesEmail.Assunto", rtl::Variant("Boleto de Cobrança"));
  cbx.Set(email + "PadroesEmail.EmailFrom.Endereco", rtl::Variant(Texto(q, "EMAIL_FINANCEIRO")));
  cbx.Set(email + "PadroesEmail.EmailFrom.Nome", rtl::Variant(Texto(q, "NOME_EMPRESA")));
  cbx.Set(email + "PadroesEmail.FormaEnvio", rtl::Variant(0));
  CaminhoExe = Texto(*f_.ParametrosFinanceiro, "CAMINHO_IMAGENS_COBREBEMX");
  if (CaminhoExe.empty() || CaminhoExe.back() != '\\') CaminhoExe += "\\";
  const std::string impresso = "PadroesBoleto.PadroesBoletoImpresso.";
  cbx.Set(impresso + "CaminhoImagensCodigoBarras", rtl::Variant(CaminhoExe));
  CaminhoExe += "BannerCBX.gif";
  cbx.Set(impresso + "ArquivoLogotipo", rtl::Variant(CaminhoExe));
  cbx.Set(impresso + "MargemSuperior", rtl::Variant(3));
}

void TConteudoBoleto::IncluiDocumentoCobreBemX(
    const std::function<void(const std::string&)>& para) {
  const TDataSet& q = *f_.Titulo;
  rtl::TObjetoAutomacao& cbx = *CobreBemX;
  const std::string impresso = "PadroesBoleto.PadroesBoletoImpresso.";
  cbx.Chama("DocumentosCobranca.Clear");
  {
    data::TQuery html(&Database1());
    html.SetSQLText(
        "SELECT B.HTML_BOLETO_COBREBEMX FROM ZELTA_FIN.BANCO B WHERE B.CODIGO_BANCO = :BANCO AND "
        "B.HTML_BOLETO_COBREBEMX IS NOT NULL");
    html.ParamByName("BANCO")->SetValue(q.FieldByName("CODIGO_BANCO")->Value());
    html.Open();
    const std::string modelo = html.Eof() ? std::string() : Texto(html, "HTML_BOLETO_COBREBEMX");
    if (!modelo.empty()) {
      cbx.Set(impresso + "LayoutBoleto", rtl::Variant("PadraoReciboPersonalizado"));
      cbx.Set(impresso + "HTMLReciboPersonalizado", rtl::Variant(modelo));
    } else {
      cbx.Set(impresso + "LayoutBoleto", rtl::Variant("CarnetReciboTopo"));
    }
  }
  std::shared_ptr<rtl::TObjetoAutomacao> documento = cbx.Chama("DocumentosCobranca.Add");
  rtl::TObjetoAutomacao& doc = *documento;
  const std::string numeroDocumento = Texto(q, "NUMERO_DOCUMENTO");
  doc.Set("NumeroDocumento",
          rtl::Variant(r_.CedenteEstendido ? NomeArquivoValido(numeroDocumento) : numeroDocumento));
  doc.Set("NomeSacado", rtl::Variant(Texto(q, "NOME_CLIENTE")));
  if (Texto(q, "TIPO_INSCRICAO") != "F")
    doc.Set("CNPJSacado", rtl::Variant(Texto(q, "CNPJ_CLIENTE")));
  else
    doc.Set("CPFSacado", rtl::Variant(Texto(q, "CNPJ_CLIENTE")));
  doc.Set("EnderecoSacado", rtl::Variant(Texto(q, "ENDERECO")));
  doc.Set("BairroSacado", rtl::Variant(Texto(q, "BAIRRO")));
  doc.Set("CidadeSacado", rtl::Variant(Texto(q, "CIDADE")));
  doc.Set("EstadoSacado", rtl::Variant(Texto(q, "UF")));
  doc.Set("CepSacado", rtl::Variant(Texto(q, "CEP")));
  const std::string hoje = rtl::FormatDateTime("dd/mm/yyyy", rtl::Now());
  doc.Set("DataDocumento", rtl::Variant(hoje));
  if (!q.FieldByName("DATA_VENCIMENTO")->IsNull())
    doc.Set("DataVencimento",
            rtl::Variant(rtl::FormatDateTime("dd/mm/yyyy", Data(q, "DATA_VENCIMENTO"))));
  doc.Set("DataProcessamento", rtl::Variant(hoje));
  doc.Set("ValorDocumento", rtl::Variant(Numero(q, "VALOR")));
  if (f_.CalculoMora == "METODO_C")
    doc.Set("PercentualJurosDiaAtraso", rtl::Variant(Numero(q, "MORA_DIARIA")));
  else
    doc.Set("ValorJurosDiaAtraso", rtl::Variant(Numero(q, "MORA_DIARIA")));
  if (f_.CalculoMulta == "METODO_A")
    doc.Set("PercentualMultaAtraso", rtl::Variant(Numero(q, "MULTA")));
  else
    doc.Set("valorMultaAtraso", rtl::Variant(Numero(q, "MULTA")));

  data::TQuery& obs = *f_.ObservacaoBanco;
  obs.Close();
  obs.ParamByName("BANCO")->SetValue(f_.BancoCorrespondente.IsNull()
                                         ? q.FieldByName("CODIGO_BANCO")->Value()
                                         : f_.BancoCorrespondente);
  obs.ParamByName("SEQUENCIAL_CONTA_CORRENTE")
      ->SetValue(r_.ObservacaoNaContaDoTitulo ? q.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value()
                                              : f_.SequencialConta);
  obs.Open();
  std::string instrucoes;
  bool abatimentoNaObservacao = false;
  if (!obs.FieldByName("OBSERVACAO_BOLETO")->IsNull()) {
    const std::string observacao = Texto(obs, "OBSERVACAO_BOLETO");
    abatimentoNaObservacao = r_.AbatimentoDaObservacaoNaoRepete &&
                             observacao.find("<valor abatimento>") != std::string::npos;
    instrucoes = SubstituiVariaveis(
        observacao, 0,
        r_.MarcadoresEstendidos ? static_cast<int>(Inteiro(obs, "GERAR_OBS_PADRAO_VARIAVEIS")) : 1);
  }
  doc.Set("PadroesBoleto.InstrucoesCaixa", rtl::Variant(instrucoes));
  const bool descontoNoBoleto =
      !f_.Parametros->Eof() && Inteiro(*f_.Parametros, "DESCONTO_ABATIMENTO_BOLETO") == 1;
  doc.Set("ValorDesconto", rtl::Variant(descontoNoBoleto && !abatimentoNaObservacao
                                            ? Numero(q, "DESCONTO_ABATIMENTO")
                                            : 0.0));
  doc.Set("ValorOutrosAcrescimos", rtl::Variant(0.0));
  doc.Set("PadroesBoleto.Demonstrativo", rtl::Variant(std::string()));
  std::shared_ptr<rtl::TObjetoAutomacao> endereco = doc.Chama("EnderecosEmailSacado.Add");
  endereco->Set("Nome", doc.Get("NomeSacado"));
  endereco->Set("Endereco", rtl::Variant(std::string()));
  doc.Set("ControleProcessamentoDocumento.Imprime", rtl::Variant(0));
  doc.Set("ControleProcessamentoDocumento.EnviaEmail", rtl::Variant(0));
  doc.Set("ControleProcessamentoDocumento.GravaRemessa", rtl::Variant(0));
  const std::string& numero = f_.NossoNumero;
  doc.Set("NossoNumero", rtl::Variant(numero));
  const std::string lido = TextoVariant(doc.Get("NossoNumero"));
  if (!lido.empty() &&
      static_cast<long long>(lido.size()) < cbx.Get("MascaraNossoNumero").AsInteger() + 1)
    doc.Set("CalculaDacNossoNumero", rtl::Variant(true));
  if (lido.empty() || rtl::StrToFloatDef(lido, 0) == 0)
    para("Nosso Número em branco ou Inválido (" + lido + ")");
}
